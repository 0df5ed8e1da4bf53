/*
 * Turns one JSON element into a raid record, all or nothing: shape first, then the three typed
 * values, and the record is filled only when those have passed.
 */
#include "online/ChallengeLog.h"

#include "engine/codec/Json.h"

std::optional<ChallengeLog> ChallengeLog::FromJson(const nlohmann::json& element) {
    if (!element.is_object()) return std::nullopt;
    // Indexing a const JSON object with an absent key is undefined, so presence is checked before
    // any lookup below.
    for (const char* member : {"id", "playerId", "nickName", "result", "otherNickName", "reward", "updateTime"})
        if (!element.contains(member)) return std::nullopt;
    auto result = eng::JsonAsInt32(eng::JsonAsText(element["result"]));
    auto reward = eng::JsonAsBool(eng::JsonAsText(element["reward"]));
    auto updateTime = eng::JsonAsInt64(eng::JsonAsText(element["updateTime"]));
    // This tests for unreadable values, not for zero or false: a result of 0 passes.
    if (!result || !reward || !updateTime) return std::nullopt;
    ChallengeLog log;
    log.id = eng::JsonAsText(element["id"]);
    log.playerId = eng::JsonAsText(element["playerId"]);
    log.nickName = eng::JsonAsText(element["nickName"]);
    log.result = *result;
    log.otherNickName = eng::JsonAsText(element["otherNickName"]);
    log.reward = *reward;
    log.updateTime = *updateTime;
    return log;
}
