#pragma once
// Another player's home as the server sends it (the raided home of a raid).
#include <string>
#include <vector>

#include "core/save/HomeDat.h"

class HomeInfo {
public:
    std::string playerId;
    std::string nickname;
    std::vector<HomeDat> homeDats;
    int homeLv = 1;
};
