#include "engine/platform/Http.h"

#include "engine/platform/HttpLib.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/codec/Result.h"
#include "engine/codec/Text.h"
#include "engine/platform/Guarded.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Target {
    std::string host;
    int port = 80;
    std::string pathAndQuery;
};

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Error texts name what is wrong but never repeat the URL: its query may hold credentials.
Result<Target> ParseUrl(std::string_view url) {
    using R = Result<Target>;
    for (char c : url) {
        const auto b = static_cast<unsigned char>(c);
        // A blank or line break would end the request line and let the URL add headers.
        if (b <= 0x20 || b >= 0x7F)
            return R::Fail("invalid URL: blanks, control and non-ASCII characters must be percent-encoded");
    }
    constexpr std::string_view kScheme = "http://";
    if (!StartsWithNoCase(url, kScheme)) {
        if (url.find("://") != std::string_view::npos) return R::Fail("unsupported URL scheme: only http:// is sent");
        return R::Fail("invalid URL: it does not start with http://");
    }
    std::string_view rest = url.substr(kScheme.size());
    const size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    const std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail = rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) return R::Fail("invalid URL: user names in URLs are not sent");

    Target t;
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return R::Fail("invalid URL: unclosed IPv6 address");
        t.host = std::string(authority.substr(1, close - 1));
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return R::Fail("invalid URL: bad host");
            portText = after.substr(1);
            if (portText.empty()) return R::Fail("invalid URL: empty port");
        }
    } else {
        const size_t colon = authority.find(':');
        t.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return R::Fail("invalid URL: empty port");
        }
    }
    if (t.host.empty()) return R::Fail("invalid URL: no host");
    if (!portText.empty()) {
        int port = 0;
        for (char c : portText) {
            if (c < '0' || c > '9' || port > 65535) return R::Fail("invalid URL: bad port");
            port = port * 10 + (c - '0');
        }
        if (port < 1 || port > 65535) return R::Fail("invalid URL: bad port");
        t.port = port;
    }
    tail = tail.substr(0, std::min(tail.find('#'), tail.size()));  // fragments are not sent
    // Built by appending: GCC 12 at -O3 reports a false -Wrestrict on assigning a literal here.
    t.pathAndQuery.reserve(tail.size() + 1);
    if (tail.empty() || tail.front() != '/') t.pathAndQuery.push_back('/');
    t.pathAndQuery.append(tail);
    return t;
}

std::string TransportErrorText(httplib::Error e) {
    switch (e) {
        case httplib::Error::Connection: return "cannot connect to the server";
        case httplib::Error::ConnectionTimeout: return "timed out while connecting to the server";
        case httplib::Error::Read: return "the connection broke while reading the reply";
        case httplib::Error::Write: return "the connection broke while sending the request";
        case httplib::Error::Canceled: return "the request was cancelled";
        default: return "transport error (" + httplib::to_string(e) + ")";
    }
}

HttpReply Failure(std::string error) {
    HttpReply r;
    r.status = HttpReply::Status::TransportError;
    r.error = std::move(error);
    return r;
}

HttpReply TimedOut(float seconds) { return Failure("timed out after " + FormatFloat(seconds) + " s"); }

// Finished work, handed from a worker thread to the main thread.
struct Completion {
    uint64_t id = 0;
    HttpReply reply;
};

struct Inbox {
    std::mutex mutex;
    std::vector<Completion> items;
    void Post(Completion c) {
        std::lock_guard<std::mutex> lock(mutex);
        items.push_back(std::move(c));
    }
    std::vector<Completion> Take() {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Completion> out;
        out.swap(items);
        return out;
    }
};

struct Request {
    uint64_t id = 0;
    bool owned = false;
    ObjectPtr<Object> owner;
    Http::Callback callback;
    float timeoutSeconds = 0.f;
    SteadyClock::time_point deadline;
    std::unique_ptr<httplib::Client> client;  // null when nothing was sent
    std::thread worker;
    std::atomic<bool> workerDone{false};
    bool answered = false;  // the callback ran or was dropped
};

void RunRequest(httplib::Client* client, std::string pathAndQuery, uint64_t id, std::shared_ptr<Inbox> inbox,
                std::atomic<bool>* done) {
    Completion c;
    c.id = id;
    try {
        httplib::Result res = client->Get(pathAndQuery);
        if (!res) {
            c.reply = Failure(TransportErrorText(res.error()));
        } else {
            c.reply.httpStatus = res->status;
            c.reply.text = std::move(res->body);
            if (res->status >= 200 && res->status <= 299) {
                c.reply.status = HttpReply::Status::Success;
            } else {
                c.reply.status = HttpReply::Status::HttpError;
                c.reply.error = "HTTP " + std::to_string(res->status);
                if (!res->reason.empty()) c.reply.error += " " + res->reason;
            }
        }
    } catch (const std::exception& e) {
        c.reply = Failure(std::string("transport error: ") + e.what());
    } catch (...) {
        c.reply = Failure("transport error");
    }
    try {
        inbox->Post(std::move(c));
    } catch (...) {
        // Out of memory: the caller still hears of the request when its deadline passes.
    }
    done->store(true, std::memory_order_release);
}

class HttpService final : public EngineService {
public:
    HttpService() = default;
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    // The Engine is ending: nothing more is delivered. Requests under way are cut off and
    // their threads joined, so no worker outlives the Engine.
    ~HttpService() override {
        for (auto& r : requests_) {
            if (!r->worker.joinable()) continue;
            while (!r->workerDone.load(std::memory_order_acquire)) {
                // stop() only reaches a request whose socket is open; keep asking until it is
                // or the worker's own timeouts end it.
                r->client->stop();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            r->worker.join();
        }
    }

    void Send(std::string_view url, float timeoutSeconds, Object* owner, Http::Callback callback) {
        auto r = std::make_unique<Request>();
        r->id = nextId_++;
        r->owned = owner != nullptr;
        r->owner = owner;
        r->callback = std::move(callback);
        r->timeoutSeconds = timeoutSeconds;

        if (!(timeoutSeconds > 0.f) || !std::isfinite(timeoutSeconds)) {
            inbox_->Post({r->id, Failure("invalid timeout: it must be a positive number of seconds")});
            requests_.push_back(std::move(r));
            return;
        }
        Result<Target> target = ParseUrl(url);
        if (!target) {
            inbox_->Post({r->id, Failure(target.error())});
            requests_.push_back(std::move(r));
            return;
        }
        const auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::duration<double>(static_cast<double>(timeoutSeconds)));
        r->deadline = SteadyClock::now() + timeout;
        // The deadline above is what callers see; the socket timeouts only make sure a worker
        // ends even when nobody calls stop(), so they come a little later.
        const auto backstop = timeout + std::chrono::milliseconds(500);
        r->client = std::make_unique<httplib::Client>(target->host, target->port);
        r->client->set_connection_timeout(backstop);
        r->client->set_read_timeout(backstop);
        r->client->set_write_timeout(backstop);
        r->client->set_keep_alive(false);
        r->client->set_follow_location(false);
        try {
            r->worker = std::thread(RunRequest, r->client.get(), std::move(target->pathAndQuery), r->id, inbox_,
                                    &r->workerDone);
        } catch (const std::exception& e) {
            inbox_->Post({r->id, Failure(std::string("cannot start the request: ") + e.what())});
        }
        requests_.push_back(std::move(r));
    }

    void OnInput() override {
        struct Due {
            bool owned;
            ObjectPtr<Object> owner;
            Http::Callback callback;
            HttpReply reply;
        };
        std::vector<Due> due;
        auto answer = [&due](Request& r, HttpReply reply) {
            r.answered = true;
            due.push_back({r.owned, r.owner, std::move(r.callback), std::move(reply)});
        };

        const auto now = SteadyClock::now();
        for (Completion& c : inbox_->Take()) {
            auto it = std::find_if(requests_.begin(), requests_.end(), [&](const auto& r) { return r->id == c.id; });
            if (it == requests_.end() || (*it)->answered) continue;
            Request& r = **it;
            // A connection that broke once the time was up ran out of time, whatever the socket said.
            if (r.client && c.reply.status == HttpReply::Status::TransportError && now >= r.deadline)
                c.reply = TimedOut(r.timeoutSeconds);
            answer(r, std::move(c.reply));
        }
        for (auto& r : requests_) {
            if (r->answered || !r->client || now < r->deadline) continue;
            answer(*r, TimedOut(r->timeoutSeconds));
            r->client->stop();  // end the worker early; its late result is ignored
        }
        // Requests that are answered and whose worker has ended are done with.
        std::erase_if(requests_, [](std::unique_ptr<Request>& r) {
            if (!r->answered) return false;
            if (r->worker.joinable()) {
                if (!r->workerDone.load(std::memory_order_acquire)) return false;
                r->worker.join();
            }
            return true;
        });

        // Callbacks last: one may send a new request.
        for (Due& d : due) {
            if (!d.callback) continue;
            if (d.owned && !d.owner) continue;  // the owner is gone: dropped
            Guarded([&d] { d.callback(d.reply); }, "HTTP reply callback");
        }
    }

    int pending() const {
        return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [](const auto& r) { return !r->answered; }));
    }

private:
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    std::vector<std::unique_ptr<Request>> requests_;
    uint64_t nextId_ = 1;
};

}  // namespace

void Http::Get(std::string_view url, float timeoutSeconds, Object& owner, Callback callback) {
    Engine::Current().Service<HttpService>().Send(url, timeoutSeconds, &owner, std::move(callback));
}

void Http::Get(std::string_view url, float timeoutSeconds, Callback callback) {
    Engine::Current().Service<HttpService>().Send(url, timeoutSeconds, nullptr, std::move(callback));
}

std::string Http::EscapeQueryValue(std::string_view value) { return PercentEncode(value); }

int Http::pendingCount() {
    Engine* e = Engine::TryCurrent();
    if (!e) return 0;
    const HttpService* s = e->FindService<HttpService>();
    return s ? s->pending() : 0;
}

}  // namespace eng
