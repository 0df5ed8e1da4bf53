#pragma once
// The game server's HTTP front: GET /rank_service/<endpoint>?<query> on a loopback address,
// answered by the service. Every request writes one log line with its path and status; the
// query (accounts, passwords, records) never reaches the log. Unknown paths answer 404.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/Service.h"

namespace gameserver {

class Server {
public:
    struct Request {
        std::string path;      // "/rank_service/login"
        std::string endpoint;  // "login"
        std::string target;    // path and query exactly as sent
        Query query;           // decoded values
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    // What to do with a reply before it is sent: tests use it to inject faults.
    enum class Outcome { Send, Drop };
    using Filter = std::function<Outcome(const Request&, Reply&)>;
    using LogSink = std::function<void(std::string_view line)>;

    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;  // 0: any free port
        LogSink log;   // stdout when empty
        Filter filter;
    };

    // Binds at once; throws std::runtime_error when the address cannot be bound.
    Server(Service& service, Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int port() const { return _port; }

    // Serves on a thread of its own until Stop.
    void Start();
    // Serves on the calling thread until Stop is called from another.
    void Run();
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    int _port = 0;
};

}  // namespace gameserver
