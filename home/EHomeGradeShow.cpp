/*
 * Animates the home-level bar and turns a full bar into a level-up. EventExp and HomeExpAdd set
 * _targetAmount, Update moves the fill towards it, and LevelUp runs when a full target is reached.
 * Experience beyond the level waits in _expCache until the level-up panel hands it back to
 * HomeExpAdd, so a large gain climbs one level at a time.
 */
#include "home/EHomeGradeShow.h"

#include <algorithm>
#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/LevelBarFill.h"
#include "engine/platform/Log.h"
#include "home/HomeBg.h"
#include "home/UIHome.h"
#include "home/UIUpgrade_home.h"
#include "online/SDKEventMgr.h"

void EHomeGradeShow::Start() {
    GameDataMgr::eventUserExp.AddListener(this, &EHomeGradeShow::EventExp, true);
    _subscribed = true;
}

// _subscribed covers an object destroyed before its Start ran, which has no listener to remove.
void EHomeGradeShow::OnDestroy() {
    if (_subscribed) GameDataMgr::eventUserExp.RemoveListener(this, &EHomeGradeShow::EventExp);
}

float EHomeGradeShow::Fraction() const {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return 0.f;
    if (!_config || _config->homeExp <= 0) {
        eng::Log::Error("EHomeGradeShow: no home level row with homeExp for level ", mgr->gameData.homeLv());
        return 0.f;
    }
    // The casts avoid integer division: 150 of 200 gives 0.75, and 300 of 200 is cut to 1.
    return std::min(static_cast<float>(mgr->gameData.homeExp()) / static_cast<float>(_config->homeExp), 1.f);
}

void EHomeGradeShow::EventExp() {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const GameData& data = mgr->gameData;
    // The row is looked up again each time, as the event may follow a change of level.
    _config = ConfigLoadMgr::expConfigMgr.GetData(data.homeLv());
    if (textLv) textLv->set_text(std::to_string(data.homeLv()));
    if (bar) bar->set_fillAmount(0.f);
    _targetAmount = Fraction();
}

void EHomeGradeShow::HomeExpAdd(int p_exp) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    if (settlementClose) settlementClose->SetActive(false);
    _config = ConfigLoadMgr::expConfigMgr.GetData(data.homeLv());
    _targetAmount = Fraction();
    data.set_homeExp(data.homeExp() + p_exp);
    _expCache = 0;
    // A missing row takes this branch too, so settlementClose comes back instead of staying
    // hidden.
    if (!_config || data.homeExp() < _config->homeExp) {
        if (settlementClose) settlementClose->SetActive(true);
        GameDataMgr::eventUserExp.SendEvent();
        return;
    }
    // No event is sent here: EventExp would put the fill back to 0 before the bar has run full.
    _targetAmount = 1.f;
}

void EHomeGradeShow::Update() {
    if (!level_bar::StepFill(bar.get(), _targetAmount) || _targetAmount < level_bar::kFullBar) return;
    const GameDataMgr* mgr = GameDataMgr::Instance();
    if (mgr && ConfigLoadMgr::expConfigMgr.JudgeHasData(mgr->gameData.homeLv() + 1)) LevelUp();
}

void EHomeGradeShow::LevelUp() {
    GameData& data = GameDataMgr::Instance()->gameData;
    // The row of the level being left is fetched before homeLv changes, as the surplus is measured
    // against it.
    const ExpConfig* left = ConfigLoadMgr::expConfigMgr.GetData(data.homeLv());
    data.set_homeLv(data.homeLv() + 1);
    const int lv = data.homeLv();
    if (HomeBg::IsChangeLv(lv)) {
        if (UIHome* home = UIHome::Instance()) home->newSeaAni = true;
        else eng::Log::Warning("EHomeGradeShow: no home page to play the sea change at level ", lv);
    }
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        if (lv == 5) sdk->SendEvent(172, false);
        else if (lv == 6) sdk->SendEvent(173, false);
        else if (lv == 16) sdk->SendEvent(174, false);
    }
    // With 130 experience and a row of 100, 30 is kept for the panel. homeExp must be 0 before the
    // event, so that EventExp sets the target to 0 and Update does not level up again on the next
    // frame.
    _expCache = data.homeExp() - (left ? left->homeExp : 0);
    data.set_homeExp(0);
    GameDataMgr::eventUserExp.SendEvent();
    if (UIUpgrade_home* panel = UIUpgrade_home::Instance()) panel->Show(this);
    else eng::Log::Error("EHomeGradeShow: the home level-up panel is missing");
}
