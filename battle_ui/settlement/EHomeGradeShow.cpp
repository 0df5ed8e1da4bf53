/*
 * Credits home experience and keeps the level text and the bar's target fill in step with the
 * saved data. The experience event is the link: HomeExpAdd raises it after changing the data, and
 * EventExp answers by reading the level row again and recomputing the target.
 */
#include "battle_ui/settlement/EHomeGradeShow.h"

#include <algorithm>
#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "engine/platform/Log.h"

void EHomeGradeShow::Start() {
    GameDataMgr::eventUserExp.AddListener(this, &EHomeGradeShow::EventExp, true);
    _subscribed = true;
}

void EHomeGradeShow::OnDestroy() {
    // Start may never have run, in which case there is no listener to remove.
    if (_subscribed) GameDataMgr::eventUserExp.RemoveListener(this, &EHomeGradeShow::EventExp);
}

float EHomeGradeShow::Fraction() const {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return 0.f;
    // Also keeps a zero homeExp out of the division below.
    if (!_config || _config->homeExp <= 0) {
        eng::Log::Error("EHomeGradeShow: no home level row with homeExp for level ", mgr->gameData.homeLv());
        return 0.f;
    }
    return std::min(static_cast<float>(mgr->gameData.homeExp()) / static_cast<float>(_config->homeExp), 1.f);
}

void EHomeGradeShow::EventExp() {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const GameData& data = mgr->gameData;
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
    // Looked up here as well, since this can be called before Start has brought the first event.
    _config = ConfigLoadMgr::expConfigMgr.GetData(data.homeLv());
    // Taken before the experience is added: 30 of 100 gives 0.3, and adding 8 then raises the
    // event, which moves the target to 0.38.
    _targetAmount = Fraction();
    data.set_homeExp(data.homeExp() + p_exp);
    _expCache = 0;
    if (!_config || data.homeExp() < _config->homeExp) {
        if (settlementClose) settlementClose->SetActive(true);
        GameDataMgr::eventUserExp.SendEvent();
        return;
    }
    _targetAmount = 1.f;
}
