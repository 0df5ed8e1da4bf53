#pragma once
// One worn pet's values. PartnerMgr keeps one per worn pet, rebuilt from the worn equipment;
// at run start the hero hands each pet a copy, so the in-run pet skills change that run's pets
// only and never the kept records.
#include <string>

class PartnerDat {
public:
    static constexpr float kCritRatio = 1.5f;

    std::string partnerName;  // "Partner01".."Partner04"; "" for a pet id in none of the lists
    int atk = 0;
    float critRatio = kCritRatio;
    int critProb = 0;  // per cent
    bool isCrit = false;  // the result of the last roll

    // The attack of one shot: one draw in [0, 100); below critProb it is a crit of
    // trunc(critRatio x atk) and isCrit is set, otherwise atk.
    int CalcCritAtk();
};
