#pragma once
// One worn pet's values, kept by PartnerMgr and handed to the pet object at run start.
#include <string>

class PartnerDat {
public:
    std::string partnerName;  // "Partner01".."Partner04"; "" for a pet id in none of the lists
    int atk = 0;
    float critRatio = 1.5f;
    int critProb = 0;  // per cent
    bool isCrit = false;
};
