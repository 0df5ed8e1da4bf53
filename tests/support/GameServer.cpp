/*
 * Runs the game's own server inside the test process, on an in-memory store and a clock the test
 * sets, and points the client at it over loopback. Requests pass through one filter that records
 * them and then spoils, delays or drops the reply if a fault is set for their endpoint. Tests seed
 * the store under the service's mutex, while faults, recorded requests and log lines share a
 * second mutex. Teardown has to wake waiting requests before it stops the server.
 */
#include "GameServer.h"  // same folder: test_support does not see its own include path

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/codec/Json.h"
#include "online/ServerMgr.h"
#include "server/PackedSave.h"
#include "server/Server.h"
#include "server/Service.h"

namespace test {

namespace {

// Few digest rounds: tests create many accounts; the digest is the same code.
constexpr int64_t kTestPasswordIterations = 1000;
// 2026-03-02 09:30 UTC, the harness's frozen clock.
constexpr int64_t kDefaultNowMs = 1772443800000;

}  // namespace

// State shared by the test's thread and the server's callbacks. The service holds on to the store
// and the server to the service, so they are declared in that order. The mutex and what it guards
// come after the server and are destroyed before it, which is why the destructor stops the server
// explicitly.
struct GameServer::Impl {
    struct FaultEntry {
        Fault fault = Fault::None;
        float delaySeconds = 0.f;
    };

    std::atomic<int64_t> now{kDefaultNowMs};
    gameserver::Store store{":memory:", kTestPasswordIterations};
    gameserver::Service service{store, [this] { return now.load(); }};
    std::unique_ptr<gameserver::Server> server;

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, FaultEntry, std::less<>> faults;
    std::vector<Request> received;
    std::vector<std::string> log;
    bool released = false;
    bool stopping = false;

    // Records the request first, so a dropped or held one still shows up in requests(), then
    // alters the reply it was handed.
    gameserver::Server::Outcome Shape(const gameserver::Server::Request& r, gameserver::Server::Reply& reply) {
        FaultEntry fault;
        {
            std::lock_guard<std::mutex> lock(mutex);
            Request copy;
            copy.endpoint = r.endpoint;
            copy.target = r.target;
            for (const auto& [k, v] : r.query) copy.query.emplace(k, v);
            received.push_back(std::move(copy));
            // The fault is copied out so the lock ends with this block: the waits below lock the
            // same mutex again, and a std::mutex can't be locked twice by one thread.
            if (auto it = faults.find(r.endpoint); it != faults.end()) fault = it->second;
        }
        // Applies a change to the parsed body and writes it back; a body that is not a JSON object
        // stays as it was.
        auto edit = [&](auto change) {
            auto json = eng::ParseJson(reply.body);
            if (!json || !json->is_object()) return;
            change(*json);
            reply.body = json->dump();
        };
        switch (fault.fault) {
            case Fault::None: break;
            case Fault::Status500:
                reply.status = 500;
                reply.body = "internal error";
                reply.contentType = "text/plain";
                break;
            case Fault::Drop: return gameserver::Server::Outcome::Drop;
            case Fault::Delay: {
                std::unique_lock<std::mutex> lock(mutex);
                // Ends early on shutdown only; ReleaseHeld wakes it too, but the predicate sends
                // it back to wait out its time.
                changed.wait_for(lock, std::chrono::duration<float>(fault.delaySeconds), [this] { return stopping; });
                break;
            }
            case Fault::Hold: {
                std::unique_lock<std::mutex> lock(mutex);
                // Nothing sets released back to false, so after one ReleaseHeld later held
                // requests pass straight through.
                changed.wait(lock, [this] { return released || stopping; });
                break;
            }
            case Fault::NotJson:
                reply.body = "<html><body>Bad Gateway</body></html>";
                reply.contentType = "text/html";
                break;
            case Fault::NumericCode:
                edit([](nlohmann::json& j) {
                    if (auto code = eng::JsonAsInt64(j["code"])) j["code"] = *code;
                });
                break;
            case Fault::PlusAsBlank:
                // Works on the raw text, so "a+b" arrives as "a b" in whichever field it stands.
                for (char& c : reply.body)
                    if (c == '+') c = ' ';
                break;
            // Here the key stays with a null value; MissingData removes the key itself.
            case Fault::NullData: edit([](nlohmann::json& j) { j["data"] = nullptr; }); break;
            case Fault::MissingData: edit([](nlohmann::json& j) { j.erase("data"); }); break;
            case Fault::MissingCode: edit([](nlohmann::json& j) { j.erase("code"); }); break;
        }
        return gameserver::Server::Outcome::Send;
    }
};

// A missing parameter and an empty one both give an empty string.
std::string GameServer::Request::Param(const std::string& key) const {
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

GameServer::GameServer() : _impl(std::make_unique<Impl>()) {
    Impl* impl = _impl.get();
    gameserver::Server::Options options;
    options.log = [impl](std::string_view line) {
        std::lock_guard<std::mutex> lock(impl->mutex);
        impl->log.emplace_back(line);
    };
    options.filter = [impl](const gameserver::Server::Request& r, gameserver::Server::Reply& reply) {
        return impl->Shape(r, reply);
    };
    impl->server = std::make_unique<gameserver::Server>(impl->service, options);
    // Started before PointClient, which hands the server's port to the client.
    impl->server->Start();
    PointClient();
}

GameServer::~GameServer() {
    {
        std::lock_guard<std::mutex> lock(_impl->mutex);
        // Set under the mutex so a request about to wait can't miss it; without this a held
        // request would still be waiting while the server stops.
        _impl->stopping = true;
    }
    _impl->changed.notify_all();
    _impl->server->Stop();
}

int GameServer::port() const { return _impl->server->port(); }

// Does nothing while no ServerMgr exists, so call it again once one has been created.
void GameServer::PointClient() const {
    if (ServerMgr* mgr = ServerMgr::Instance()) {
        mgr->host = "127.0.0.1";
        mgr->port = port();
    }
}

int64_t GameServer::SeedAccount(const std::string& account, const std::string& password, const GameData& record,
                                bool tourist) {
    // The record goes through the packed form the game saves, and one that fails to unpack throws
    // here.
    auto json = gameserver::UnpackRecord(record.ToCompressDat());
    if (!json) throw std::runtime_error("GameServer: a seeded record does not pack: " + json.error());
    std::lock_guard<std::mutex> lock(_impl->service.mutex());
    return _impl->store.CreateAccount(account, password, tourist, std::move(json).value());
}

int64_t GameServer::SeedAccount(const std::string& account, const std::string& password, const std::string& nickName,
                                int homeLv) {
    GameData record;
    record.nickName = nickName;
    record.set_homeLv(homeLv);
    return SeedAccount(account, password, record);
}

void GameServer::SeedHome(int64_t playerId, bool raided, int64_t protectLeftMs) {
    std::lock_guard<std::mutex> lock(_impl->service.mutex());
    _impl->store.SetRaided(playerId, raided);
    // Stored as an absolute time: 60000 at clock 1772443800000 gives 1772443860000, so moving the
    // clock forward uses the protection up.
    _impl->store.SetProtectUntil(playerId, nowMs() + protectLeftMs);
}

void GameServer::SeedVersion(const std::string& platform, int64_t code) {
    std::lock_guard<std::mutex> lock(_impl->service.mutex());
    _impl->store.SetVersion(platform, code);
}

void GameServer::SeedNotice(int language, const std::string& text) {
    std::lock_guard<std::mutex> lock(_impl->service.mutex());
    _impl->store.SetNotice(language, text);
}

gameserver::Store& GameServer::store() { return _impl->store; }

// Atomic, so it needs no lock; the service's clock reads the new value at its next call.
void GameServer::SetNowMs(int64_t ms) { _impl->now = ms; }
int64_t GameServer::nowMs() const { return _impl->now.load(); }

void GameServer::InjectFault(const std::string& endpoint, Fault fault, float delaySeconds) {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    // Replaces the endpoint's earlier fault and stays in force for each later request until
    // changed or cleared.
    _impl->faults[endpoint] = {fault, delaySeconds};
}

void GameServer::ClearFaults() {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    // Requests already waiting carry their own copy of the fault and keep waiting.
    _impl->faults.clear();
}

void GameServer::ReleaseHeld() {
    {
        std::lock_guard<std::mutex> lock(_impl->mutex);
        _impl->released = true;
    }
    _impl->changed.notify_all();
}

std::vector<GameServer::Request> GameServer::requests() const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->received;
}

// Counts a request on arrival, before its fault plays out, so a test can see that a held one has
// come in.
int GameServer::requestCount(std::string_view endpoint) const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    int n = 0;
    for (const Request& r : _impl->received) n += r.endpoint == endpoint ? 1 : 0;
    return n;
}

GameServer::Request GameServer::Last(std::string_view endpoint) const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    // Searched from the newest back; with no match the caller gets a blank Request.
    for (auto it = _impl->received.rbegin(); it != _impl->received.rend(); ++it)
        if (it->endpoint == endpoint) return *it;
    return {};
}

std::vector<std::string> GameServer::logLines() const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->log;
}

}  // namespace test
