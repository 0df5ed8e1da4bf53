/*
 * Feeds each GET request through one catch-all route into Impl::Serve, which runs on the HTTP
 * library's threads while the test thread scripts replies and reads the record. One mutex guards
 * the handlers, the record and the flags. Serve records the request, works out the reply without
 * the lock, then waits if the reply is delayed or held. Stop raises its flags before it stops the
 * server, so that waiting replies finish and the thread can be joined.
 */
#include "LoopbackServer.h"  // same folder: test_support does not see its own include path

#include "engine/platform/HttpLib.h"

#include <chrono>
#include <stdexcept>

namespace test {

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    // Shared by waiters with different conditions (a request count, a release, a stop), hence
    // notify_all throughout: notify_one could wake the wrong one.
    mutable std::condition_variable changed;
    std::map<std::string, Handler, std::less<>> handlers;
    std::vector<Received> received;
    bool released = false;
    bool stopping = false;
    bool stopped = false;

    void Serve(const httplib::Request& req, httplib::Response& res) {
        Received r;
        r.path = req.path;
        r.target = req.target;
        for (const auto& [k, v] : req.params) r.query.emplace(k, v);
        Handler handler;
        {
            std::lock_guard<std::mutex> lock(mutex);
            received.push_back(r);
            // Copied under the lock, so a test can replace the script while this request is still
            // using the old one.
            if (auto it = handlers.find(r.path); it != handlers.end()) handler = it->second;
        }
        // Comes before the reply is made, so WaitForRequests can return while that reply is still
        // held.
        changed.notify_all();

        Reply reply;
        if (handler) {
            // Runs unlocked, so a handler may call requests() or SetReply without deadlocking on
            // the mutex.
            reply = handler(r);
        } else {
            reply.status = 404;
            reply.body = "no reply scripted for " + r.path;
            reply.contentType = "text/plain";
        }
        std::unique_lock<std::mutex> lock(mutex);
        // Only a stop cuts a delay short; ReleaseHeld does not. A reply with both settings waits
        // out its delay first, then the hold.
        if (reply.delaySeconds > 0.f)
            changed.wait_for(lock, std::chrono::duration<float>(reply.delaySeconds), [this] { return stopping; });
        if (reply.hold) changed.wait(lock, [this] { return released || stopping; });
        lock.unlock();
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    }
};

std::string LoopbackServer::Received::Param(const std::string& key) const {
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    // The callbacks keep this raw pointer, which stays valid because Stop joins the thread before
    // impl_ is destroyed.
    Impl* impl = impl_.get();
    impl->server.Get(".*", [impl](const httplib::Request& req, httplib::Response& res) { impl->Serve(req, res); });
    port_ = impl->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the loopback server cannot bind a port on 127.0.0.1");
    impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    // stop() only works once the accept loop runs.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!impl->server.is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!impl->server.is_running()) {
        // The destructor does not run when a constructor throws, and destroying a std::thread that
        // is still joinable ends the process.
        Stop();
        throw std::runtime_error("the loopback server did not start");
    }
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Stop() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Lets the destructor run after an explicit Stop without doing the work twice.
        if (impl_->stopped) return;
        impl_->stopped = true;
        impl_->stopping = true;
    }
    impl_->changed.notify_all();
    // A thread that has not reached its accept loop yet would miss stop(): ask until it ends.
    while (impl_->thread.joinable()) {
        impl_->server.stop();
        if (!impl_->server.is_running()) {
            impl_->thread.join();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackServer::SetReply(std::string path, Reply reply) {
    SetHandler(std::move(path), [reply = std::move(reply)](const Received&) { return reply; });
}

void LoopbackServer::SetHandler(std::string path, Handler handler) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->handlers[std::move(path)] = std::move(handler);
}

void LoopbackServer::ReleaseHeld() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->released = true;
    }
    impl_->changed.notify_all();
}

std::vector<LoopbackServer::Received> LoopbackServer::requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->received;
}

int LoopbackServer::requestCount(std::string_view path) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    int n = 0;
    for (const Received& r : impl_->received) n += r.path == path ? 1 : 0;
    return n;
}

bool LoopbackServer::WaitForRequests(int count, float seconds) const {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    // Counts everything recorded since construction, on all paths and including those answered
    // 404, not just what arrives during the wait.
    return impl_->changed.wait_for(lock, std::chrono::duration<float>(seconds),
                                   [&] { return static_cast<int>(impl_->received.size()) >= count; });
}

}  // namespace test
