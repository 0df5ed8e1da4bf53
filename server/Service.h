#pragma once
// The game server's nineteen endpoints over the store. Each request is an endpoint name and
// its decoded query; each answer is the compact JSON envelope {"code": "...", "data": ...}
// with the code as a string. Records and lists travel as JSON text inside the "data" string,
// except getChallengeLogs, whose "data" is the array itself. A bad or missing value answers
// "-3" and changes nothing. Thread-safe: one lock serialises the requests.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/Store.h"

namespace gameserver {

using Query = std::multimap<std::string, std::string, std::less<>>;

class Service {
public:
    // Unix time in milliseconds; the system clock by default.
    using Clock = std::function<int64_t()>;
    static int64_t SystemNowMs();

    static constexpr int64_t kProtectMs = 2 * 60 * 60 * 1000;  // homeOperation 1
    static constexpr int kBoardRows = 50;                      // rows of a board before the own row
    static constexpr int kRivalHomes = 10;                     // homes of a getHomeData list

    explicit Service(Store& store, Clock clock = {});

    // The reply body of one request; nullopt for a name that is no endpoint.
    std::optional<std::string> Handle(std::string_view endpoint, const Query& query);

    Store& store() { return _store; }
    std::mutex& mutex() { return _mutex; }

private:
    std::string Dispatch(std::string_view endpoint, const Query& query, bool& known);

    Store& _store;
    Clock _clock;
    std::mutex _mutex;
};

}  // namespace gameserver
