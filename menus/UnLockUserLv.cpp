/*
 * Turns a level threshold into a visible gate: each experience event compares the saved level
 * afresh, from the subscription in Start until OnDestroy drops it.
 */
#include "menus/UnLockUserLv.h"

#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "engine/codec/Text.h"

void UnLockBt_UserLv::Start() {
    // Resolved before the listener is added, because adding it runs the handler at once and the
    // handler does nothing while gray is null.
    if (!gray) gray = GetComponent<GraySprite>();
    GameDataMgr::eventUserExp.AddListener(this, &UnLockBt_UserLv::EventUserExp, true);
}

void UnLockBt_UserLv::OnDestroy() { GameDataMgr::eventUserExp.RemoveListener(this, &UnLockBt_UserLv::EventUserExp); }

void UnLockBt_UserLv::EventUserExp() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (mgr && gray && mgr->gameData.userLv() >= unlockLv) gray->set_enabled(false);
}

void UnLockUI_UserLv::Start() {
    if (text_unLock)
        text_unLock->set_text(eng::Format(WordTranslation::GetWord(homeLv ? kHomeWord : kUserWord), unlockLv));
    GameDataMgr::eventUserExp.AddListener(this, &UnLockUI_UserLv::EventUserExp, true);
}

void UnLockUI_UserLv::OnDestroy() { GameDataMgr::eventUserExp.RemoveListener(this, &UnLockUI_UserLv::EventUserExp); }

void UnLockUI_UserLv::EventUserExp() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const int level = homeLv ? mgr->gameData.homeLv() : mgr->gameData.userLv();
    // With unlockLv 5, level 4 shows the overlay and level 5 hides it.
    gameObject().SetActive(level < unlockLv);
}
