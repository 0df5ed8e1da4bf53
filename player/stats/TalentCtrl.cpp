/*
 * Reads and raises the player's talent levels, which live in the save data, and turns a level into
 * its bonus value, icon and texts. The bonus is computed from the level on request, so nothing but
 * the level is stored. The sum of all levels is cached and kept in step by Upgrade, which also
 * saves, notifies listeners and reports certain totals to analytics.
 */
#include "player/stats/TalentCtrl.h"

#include <array>

#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "online/SDKEventMgr.h"

namespace {

// Indexed by talent id, so the order must match the cases in TalentLift.
constexpr std::array<const char*, TalentCtrl::kTalentCount> kIcons = {
    "talent_blood", "talent_power",   "talent_cure",   "talent_defense", "talent_speed",
    "talent_morale", "talent_equipup", "talent_income", "talent_honor",
};

// Totals that send an analytics event, with its index.
struct Milestone {
    int total;
    int event;
};
constexpr std::array<Milestone, 5> kMilestones = {{{1, 139}, {5, 140}, {10, 141}, {15, 142}, {20, 143}}};

}  // namespace

int TalentCtrl::TalentLv(int p_id) {
    if (!ValidId(p_id)) return 0;
    GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr ? mgr->gameData.talentLv[static_cast<size_t>(p_id)] : 0;
}

int TalentCtrl::TalentLift(int p_id) { return TalentLift(p_id, TalentLv(p_id)); }

// Several formulas are not 0 at level 0 (talent 0 gives 100, talent 5 gives -100), so callers
// check the level before applying a lift.
int TalentCtrl::TalentLift(int p_id, int lv) {
    if (!ValidId(p_id)) return 0;
    switch (p_id) {
        case 0: return 100 + 100 * lv;
        case 1: return 25 + 25 * lv;
        case 2: return 50 * lv;
        case 3: return 25 + 25 * lv;
        case 4: return 2 * lv;
        case 5: return 200 * lv - 100;
        case 6: return 3 * lv;
        case 7: return lv + 3;
        default: return 1;  // 8: one extra pick
    }
}

std::string TalentCtrl::TalentIcon(int p_id) { return ValidId(p_id) ? kIcons[static_cast<size_t>(p_id)] : ""; }

std::string TalentCtrl::TalentName(int p_id) { return ValidId(p_id) ? WordTranslation::GetWord(kNameWord + p_id) : ""; }

std::string TalentCtrl::TalentIntro(int p_id) { return TalentIntro(p_id, TalentLv(p_id)); }

std::string TalentCtrl::TalentIntro(int p_id, int p_lv) {
    if (!ValidId(p_id)) return "";
    if (p_id <= 6) return eng::Format(WordTranslation::GetWord(kIntroWord + p_id), TalentLift(p_id, p_lv));
    return WordTranslation::GetWord(kIntroWord + p_id);  // 286, 287: no value to show
}

int TalentCtrl::totalUpgradeTimes() {
    // -1 marks a sum not yet counted. Code that changes levels without Upgrade has to call
    // CalcUpgradeTimes, or the cached sum stays old.
    if (_totalUpgradeTimes == -1) CalcUpgradeTimes();
    return _totalUpgradeTimes;
}

void TalentCtrl::CalcUpgradeTimes() {
    int sum = 0;
    for (int id = 0; id < kTalentCount; ++id) sum += TalentLv(id);
    _totalUpgradeTimes = sum;
}

void TalentCtrl::Upgrade(int p_id) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!ValidId(p_id) || !mgr) {
        eng::Log::Error("TalentCtrl.Upgrade: no talent ", p_id);
        return;
    }
    GameData& data = mgr->gameData;
    // Taken before the level rises: an uncounted sum would otherwise already include the new
    // level, and the + 1 would count it twice.
    const int total = totalUpgradeTimes() + 1;
    int& lv = data.talentLv[static_cast<size_t>(p_id)];
    lv += 1;
    _totalUpgradeTimes = total;
    if (lv == 1) {
        const eng::DateTime now = eng::Clock::Now();
        data.last_getOfflineEarnings_time = now;
        data.last_calcOfflineCoin_time = now;
        data.last_calcOfflineMatrial_time = now;
    }
    // Saving comes before the event, so listeners run after the new level has been handed to Save.
    mgr->Save(false);
    upgradeEvent.SendEvent();
    for (const Milestone& m : kMilestones) {
        // Totals grow by one per upgrade, so an exact match is enough: going from 4 to 5 sends
        // event 140, and 6 sends nothing.
        if (m.total != total) continue;
        SDKEventMgr* sdk = mgr->sdkEvent ? mgr->sdkEvent.get() : SDKEventMgr::Instance();
        if (sdk) sdk->SendEvent(m.event, false);
        else eng::Log::Warning("TalentCtrl.Upgrade: no analytics for event ", m.event);
    }
}
