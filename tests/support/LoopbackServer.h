#pragma once
// An HTTP server on 127.0.0.1 and a free port, for tests of code that talks to the game
// server. Tests script a reply per path; every request is recorded. Paths nobody scripted
// answer 404. Replies can be delayed or held until released, to test timeouts and replies
// that arrive late; stopping the server releases whatever is held.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test {

class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        float delaySeconds = 0.f;  // wall time before the reply is sent
        bool hold = false;         // sent only after ReleaseHeld() (or when the server stops)
    };
    struct Received {
        std::string path;    // decoded path, e.g. "/rank_service/login"
        std::string target;  // path and query exactly as sent
        std::multimap<std::string, std::string> query;  // decoded query values
        // First value of a query key, or "" when absent.
        std::string Param(const std::string& key) const;
    };
    using Handler = std::function<Reply(const Received&)>;

    // Listens at once; throws std::runtime_error when no port can be bound.
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    std::string Url(std::string_view pathAndQuery) const { return BaseUrl() + std::string(pathAndQuery); }

    // The same reply for every request to `path` (replaces an earlier script for it).
    void SetReply(std::string path, Reply reply);
    // A reply computed per request.
    void SetHandler(std::string path, Handler handler);

    // Sends every held reply; from now on held replies are sent at once.
    void ReleaseHeld();

    std::vector<Received> requests() const;
    int requestCount(std::string_view path) const;
    // Waits (wall time) until `count` requests have arrived; false on timeout.
    bool WaitForRequests(int count, float seconds = 5.f) const;

    // Stops listening; replies in progress are released. Called by the destructor.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace test
