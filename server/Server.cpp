/*
 * Puts the service behind an HTTP listener. The constructor registers one catch-all GET handler
 * and binds the port; Start or Run then enters the accept loop. Serve turns each request into an
 * endpoint and query, asks the service for a body, lets the optional filter change or drop the
 * reply, logs it and sends it.
 */
#include "server/Server.h"

#include "engine/platform/HttpLib.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace gameserver {

namespace {

constexpr std::string_view kPrefix = "/rank_service/";

}  // namespace

struct Server::Impl {
    Service& service;
    Options options;
    httplib::Server http;
    std::thread thread;
    std::atomic<bool> done{false};
    // The HTTP library runs handlers on worker threads, so log lines are written one at a time.
    std::mutex logMutex;

    Impl(Service& s, Options o) : service(s), options(std::move(o)) {}

    void Log(const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex);
        if (options.log) {
            options.log(line);
        } else {
            std::fprintf(stdout, "%s\n", line.c_str());
            std::fflush(stdout);
        }
    }

    void Serve(const httplib::Request& req, httplib::Response& res) {
        Request r;
        r.path = req.path;
        r.target = req.target;
        // "/rank_service/login" gives "login". A path without the prefix leaves the endpoint
        // empty, which skips the service and ends as a 404.
        if (r.path.rfind(kPrefix, 0) == 0) r.endpoint = r.path.substr(kPrefix.size());
        for (const auto& [k, v] : req.params) r.query.emplace(k, v);

        Reply reply;
        auto body = r.endpoint.empty() ? std::nullopt : service.Handle(r.endpoint, r.query);
        if (body) {
            reply.body = std::move(*body);
        } else {
            reply.status = 404;
            reply.body = "no such endpoint";
            reply.contentType = "text/plain";
        }
        Outcome outcome = Outcome::Send;
        // The filter runs after the service has handled the request, so a dropped reply does not
        // undo what the request stored.
        if (options.filter) outcome = options.filter(r, reply);

        if (outcome == Outcome::Drop) {
            // Headers promise a body that never comes: the connection closes mid-reply.
            Log("GET " + r.path + " dropped");
            res.status = 200;
            res.set_content_provider(
                64, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        Log("GET " + r.path + " " + std::to_string(reply.status));
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    }
};

Server::Server(Service& service, Options options) : _impl(std::make_unique<Impl>(service, std::move(options))) {
    // The handler captures the heap object, not the Server; its address stays the same for the
    // life of the listener.
    Impl* impl = _impl.get();
    impl->http.Get(".*", [impl](const httplib::Request& req, httplib::Response& res) { impl->Serve(req, res); });
    const std::string host = impl->options.host;
    if (impl->options.port == 0) {
        _port = impl->http.bind_to_any_port(host);
    } else {
        _port = impl->http.bind_to_port(host, impl->options.port) ? impl->options.port : -1;
    }
    // Both branches report a failed bind as a value below 1, so one test covers them.
    if (_port <= 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(impl->options.port));
}

Server::~Server() { Stop(); }

void Server::Start() {
    Impl* impl = _impl.get();
    if (impl->thread.joinable()) return;
    // Cleared before the thread exists; clearing it later could overwrite the thread's own true
    // and leave Stop waiting forever.
    impl->done = false;
    impl->thread = std::thread([impl] {
        impl->http.listen_after_bind();
        impl->done = true;
    });
    // Returns once the accept loop is up, or after five seconds at the latest, so callers can
    // normally connect straight away.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!impl->http.is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Server::Run() { _impl->http.listen_after_bind(); }

void Server::Stop() {
    Impl* impl = _impl.get();
    impl->http.stop();
    // After Run there is no thread to join, so the single stop above is all that is done.
    if (!impl->thread.joinable()) return;
    // stop() only reaches a running accept loop: ask until the thread has left it.
    while (!impl->done) {
        impl->http.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    impl->thread.join();
}

}  // namespace gameserver
