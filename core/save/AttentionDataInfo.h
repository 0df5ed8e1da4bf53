/*
 * Plain data whose defaults describe an empty entry; it checks nothing itself.
 */
#pragma once
// One followed player.
#include <cstdint>
#include <string>

class AttentionDataInfo {
public:
    int64_t playerId = 0;
    std::string nickName;
    int homeLv = 0;
};
