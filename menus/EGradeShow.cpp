/*
 * Turns experience into bar movement and level-ups, one level at a time. UserExpAdd either settles
 * the gain at once or sets a full target; Update then moves the bar and calls LevelUp when it is
 * full. LevelUp parks the surplus in _expCache until the popup hands it back to UserExpAdd, so a
 * large gain passes through this loop several times.
 */
#include "menus/EGradeShow.h"

#include <algorithm>
#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/LevelBarFill.h"
#include "engine/platform/Log.h"
#include "menus/UIUpgrade.h"
#include "online/SDKEventMgr.h"
#include "online/ServerMgr.h"

void EGradeShow::Start() {
    GameDataMgr::eventUserExp.AddListener(this, &EGradeShow::Refresh, true);
    _subscribed = true;
}

void EGradeShow::OnDestroy() {
    // The flag covers an object destroyed before its Start ran, which has no subscription to
    // remove.
    if (_subscribed) GameDataMgr::eventUserExp.RemoveListener(this, &EGradeShow::Refresh);
}

void EGradeShow::Refresh() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const GameData& data = mgr->gameData;
    _config = ConfigLoadMgr::expConfigMgr.GetData(data.userLv());
    if (textLv) textLv->set_text(std::to_string(data.userLv()));
    if (bar) bar->set_fillAmount(0.f);
    // Also keeps the division below from having a zero divisor; the target of 0 stops Update from
    // reaching LevelUp.
    if (!_config || _config->exp <= 0) {
        eng::Log::Error("EGradeShow: no player level row for level ", data.userLv());
        _targetAmount = 0.f;
        return;
    }
    _targetAmount = std::min(static_cast<float>(data.userExp()) / static_cast<float>(_config->exp), 1.f);
}

void EGradeShow::UserExpAdd(int p_exp) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    if (settlementClose) settlementClose->SetActive(false);
    _config = ConfigLoadMgr::expConfigMgr.GetData(data.userLv());
    data.set_userExp(data.userExp() + p_exp);
    _expCache = 0;
    // With 100 needed, 80 stored and 50 gained, userExp becomes 130 and stays there while the bar
    // fills; LevelUp then splits it.
    if (!_config || data.userExp() < _config->exp) {
        if (!_config) eng::Log::Error("EGradeShow: no player level row for level ", data.userLv());
        if (settlementClose) settlementClose->SetActive(true);
        GameDataMgr::eventUserExp.SendEvent();
        mgr->Save(false);
        return;
    }
    // No eventUserExp here: Refresh would put the bar back to 0 instead of letting it fill from
    // where it stands.
    _targetAmount = 1.f;
}

void EGradeShow::Update() {
    if (!level_bar::StepFill(bar.get(), _targetAmount) || _targetAmount < level_bar::kFullBar) return;
    GameDataMgr* mgr = GameDataMgr::Instance();
    // At the last level of the table there is no next row, so the bar stays full and no level is
    // added.
    if (mgr && ConfigLoadMgr::expConfigMgr.JudgeHasData(mgr->gameData.userLv() + 1)) LevelUp();
}

void EGradeShow::LevelUp() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    GameData& data = mgr->gameData;
    // Fetched before the level changes, since the surplus is measured against the old level's exp:
    // 130 stored with 100 needed leaves 30.
    const ExpConfig* left = ConfigLoadMgr::expConfigMgr.GetData(data.userLv());
    data.set_userLv(data.userLv() + 1);
    const int lv = data.userLv();
    if (lv >= 1 && lv <= 10) {
        if (lv == 8 && ServerMgr::Instance()) ServerMgr::Instance()->SetHomeProtectTime();
        if (SDKEventMgr* sdk = SDKEventMgr::Instance()) sdk->SendEvent(115 + lv, false);
    }
    _expCache = data.userExp() - (left ? left->exp : 0);
    // Zeroed before the event, so Refresh computes a target of 0 for the new level. That also
    // keeps Update from raising another level on the next frame.
    data.set_userExp(0);
    GameDataMgr::eventUserExp.SendEvent();
    if (UIUpgrade* popup = UIUpgrade::Instance()) popup->Show(this);
    else eng::Log::Error("EGradeShow: the level-up popup is missing");
}
