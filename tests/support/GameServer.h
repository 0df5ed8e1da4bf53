#pragma once
// The game server, run in-process for tests: the real server library on 127.0.0.1 and a free
// port over an in-memory store, with a clock the test can set. It points ServerMgr at itself
// (at construction when the manager exists, or through PointClient later), seeds accounts,
// homes, ranks, the version and notices, records every request, and injects faults per
// endpoint. The service always runs first, so a fault changes what is sent, not what is
// stored.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameData.h"
#include "server/Store.h"

namespace test {

class GameServer {
public:
    enum class Fault {
        None,
        Status500,    // HTTP 500 with a text body
        Drop,         // the connection closes in the middle of the reply
        Delay,        // the reply waits `delaySeconds` of wall time
        Hold,         // the reply waits until ReleaseHeld (or the server stops)
        NotJson,      // a body that is no JSON
        NumericCode,  // "code" as a JSON number
        PlusAsBlank,  // every "+" of the body turned into a blank
        NullData,     // "data" is null
        MissingData,  // no "data" member
        MissingCode,  // no "code" member
    };
    struct Request {
        std::string endpoint;                            // "login"
        std::string target;                              // path and query exactly as sent
        std::multimap<std::string, std::string> query;  // decoded values
        // First value of a key, or "" when absent.
        std::string Param(const std::string& key) const;
        int count(const std::string& key) const { return static_cast<int>(query.count(key)); }
    };

    GameServer();
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    int port() const;
    // Points ServerMgr::Instance() (when there is one) at this server.
    void PointClient() const;

    // ---- seeding (straight into the store, under the service's lock) ----
    // An account with `record` as its save; returns the player id the server gave it.
    int64_t SeedAccount(const std::string& account, const std::string& password, const GameData& record,
                        bool tourist = false);
    // An account whose save is a new record with this nickname and home level.
    int64_t SeedAccount(const std::string& account, const std::string& password, const std::string& nickName,
                        int homeLv = 1);
    void SeedHome(int64_t playerId, bool raided, int64_t protectLeftMs);
    void SeedVersion(const std::string& platform, int64_t code);
    void SeedNotice(int language, const std::string& text);
    // The store itself, for checks made while no request is running.
    gameserver::Store& store();

    // ---- clock ----
    // Unix milliseconds the server takes as now (fixed until set again).
    void SetNowMs(int64_t ms);
    int64_t nowMs() const;

    // ---- faults ----
    void InjectFault(const std::string& endpoint, Fault fault, float delaySeconds = 6.f);
    void ClearFaults();
    // Sends every held reply; from now on held replies go at once.
    void ReleaseHeld();

    // ---- what arrived ----
    std::vector<Request> requests() const;
    int requestCount(std::string_view endpoint) const;
    // The last request to `endpoint`; an empty one when none came.
    Request Last(std::string_view endpoint) const;
    // The server's log lines, in order.
    std::vector<std::string> logLines() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace test
