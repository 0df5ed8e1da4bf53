#pragma once
// Where a taken skill came from. Taking a skill behaves the same for every source.
#include <cstdint>

enum class SkillSource : int32_t {
    Upgrade = 0,  // the level-up pick
    Devil = 1,    // the devil's bargain
    Other = 2,    // the angel, the grandmaster, the roulette, the run start, the opponents
};
