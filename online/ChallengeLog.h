#pragma once
// One raid on the own home or by the own player, as the server's raid log lists it.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class ChallengeLog {
public:
    std::string id;             // the log's identifier, sent back when its prize is claimed
    std::string playerId;       // the attacker's player id
    std::string nickName;       // the attacker's nickname
    int result = 0;             // 0: the attacker won; anything else: the attacker lost
    std::string otherNickName;  // the defender's nickname
    bool reward = false;        // the row's prize can still be claimed
    int64_t updateTime = 0;     // when the raid happened, Unix time in milliseconds

    // One element of the getChallengeLogs array: every member must be there. Ids may be texts
    // or numbers, `reward` a boolean or "True"/"False" in any case; nothing for anything else.
    static std::optional<ChallengeLog> FromJson(const nlohmann::json& element);
};
