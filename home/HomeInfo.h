#pragma once
// Other players' homes as the game server sends them: HomeInfo, one rival home of a getHomeData
// list (also the raided home of a raid, GameMgr::currentHome_other), and OtherHomeInfo, the
// home of one player (getOtherHomeData). Members are read by name; absent members keep their
// defaults; ids and times are exact 64-bit integers (a number or a text of digits, never a
// fraction).
//
// Received homes are other players' data: every reader runs HomeCheck on each home before
// anything uses it. A rejected home is logged with the reason and comes back as nothing (an
// OtherHomeInfo) or as an empty entry, homeLv 0 and no cabins, in its place in the list (a
// HomeInfo), so it is never laid out, shown as a boat or raided.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/HomeDat.h"
#include "engine/codec/Result.h"

class HomeInfo {
public:
    int64_t playerId = 0;
    std::string nickname;
    int homeLv = 1;  // 0 or less: an empty entry
    int attack = 0;
    int hp = 0;
    int64_t homeGuardTime = 0;  // protection left, milliseconds; 0 or less: not protected
    std::vector<HomeDat> homeDats;

    // Decoded texts above this size are refused.
    static constexpr size_t kMaxDecodedBytes = size_t{1} << 20;

    // The members of one JSON object; an error names the first bad member.
    static eng::Result<HomeInfo> FromJson(const nlohmann::json& p_json);

    // A getHomeData reply: blanks turned into "+", code "0", "data" a packed data text of a
    // JSON array of homes. The homes in array order (rejected ones as empty entries, each
    // checked and padded to the cabins its level opens); nothing (logged) when the reply, its
    // code or its data is not as described.
    static std::optional<std::vector<HomeInfo>> ReadHomeDataReply(std::string_view p_reply);
};

class OtherHomeInfo {
public:
    int homeLv = 1;
    std::vector<HomeDat> homeDats;

    static eng::Result<OtherHomeInfo> FromJson(const nlohmann::json& p_json);

    // A getOtherHomeData reply: code "0", "data" a string holding the JSON of one home, parsed a
    // second time. The checked home padded to its cabins, or nothing (logged).
    static std::optional<OtherHomeInfo> ReadOtherHomeDataReply(std::string_view p_reply);
};
