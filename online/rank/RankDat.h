#pragma once
// Leaderboard rows as the game server sends them (getRankList): RankDat on the ranked board,
// HomeRankDat on the four home boards. Members are read by name from a JSON object; a number
// may also come as a text of digits; absent members keep their defaults.
//
// A board reply: code "1" (not "0") is success and "data" is JSON text of an array of rows whose
// last element is the requesting player's own row; null elements are dropped. An empty array is
// an empty board without an own row. Any other code, or a reply that does not read, is nothing:
// the board stays empty. An element that is not a row is dropped (logged).
//
// RankDat.userID is an account: it only marks the player's own row and is never shown or logged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/HomeDat.h"

// The board; also the value of the request's rankType.
enum class RankKind { Pvp = 0, HomeLv = 1, HomeEleLv = 2, HomeAttackWin = 3, HomeDefenseWin = 4 };

struct RankDat {
    std::string userID;
    std::string username;
    int dan = 0;
    int star = 0;
    int combat = 0;
    int64_t lastUpdateTime = 0;
    int rank = 0;  // 1 for the first; 0 or less: not ranked

    static std::optional<RankDat> FromJson(const nlohmann::json& p_json);
};

struct HomeRankDat {
    int64_t playerId = 0;
    std::string username;
    int rank = 0;
    int rankType = 0;
    int homeLevel = 0;
    int maxGuardLevel = 0;
    int guardNumber = 0;
    int assaultSucceedNumber = 0;
    int defendSucceedNumber = 0;
    int attack = 0;
    std::vector<HomeDat> homeDats;  // empty as received; the look button fills it

    static std::optional<HomeRankDat> FromJson(const nlohmann::json& p_json);
};

template <class Row>
struct RankBoard {
    std::vector<Row> rows;    // in the server's order
    std::optional<Row> self;  // the player's own row, when the array had one
};

// A getRankList reply read as a board of `Row`; nothing when the code is not "1" or the reply
// does not read.
template <class Row>
std::optional<RankBoard<Row>> ReadRankBoard(std::string_view p_reply);
