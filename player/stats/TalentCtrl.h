#pragma once
// The nine permanent talents (ids 0..8): level, effect value at that level (lift), icon, name,
// description, and the upgrade bought on the talent roulette. Levels live in
// GameData.talentLv; the Parts that apply an effect read the lift.
//
// Upgrade(id), in order:
//   1. talentLv[id] + 1 and totalUpgradeTimes + 1;
//   2. when that talent is now at level 1: the three offline clocks restart at local now;
//   3. save without a prompt;
//   4. upgradeEvent;
//   5. at a total of 1, 5, 10, 15 or 20: analytics event 139..143, once per install.
// An id outside 0..8 reads as level 0, lifts 0, has no icon, name or description and upgrades
// nothing (it is logged).
#include <string>

#include "core/events/FreeEventListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class TalentCtrl : public eng::Component {
public:
    static constexpr int kTalentCount = 9;
    static constexpr int kNameWord = 157;   // words 157..165
    static constexpr int kIntroWord = 279;  // words 279..285 take the lift; 286, 287 fixed

    static TalentCtrl* Instance() { return _instance.get(); }

    FreeEventListener upgradeEvent;  // after every upgrade

    // Level of the talent; 0 outside 0..8 or without a save record.
    static int TalentLv(int p_id);
    // Effect value at the current level (table below); 0 outside 0..8.
    //   0: 100 + 100 lv   1: 25 + 25 lv   2: 50 lv   3: 25 + 25 lv   4: 2 lv (percent)
    //   5: 200 lv - 100   6: 3 lv (percent)   7: lv + 3   8: 1
    static int TalentLift(int p_id);
    // The same at a given level (the talent screens show the effect before and after a level).
    static int TalentLift(int p_id, int p_lv);
    static std::string TalentIcon(int p_id);
    static std::string TalentName(int p_id);
    static std::string TalentIntro(int p_id);
    static std::string TalentIntro(int p_id, int p_lv);

    // The number of upgrades done, the sum of the nine levels; computed on first read.
    int totalUpgradeTimes();
    // Recomputes the sum from the levels.
    void CalcUpgradeTimes();
    void Upgrade(int p_id);

    void Awake() override { _instance = this; }

private:
    static bool ValidId(int p_id) { return p_id >= 0 && p_id < kTalentCount; }

    int _totalUpgradeTimes = -1;
    static inline eng::ObjectPtr<TalentCtrl> _instance;
};
