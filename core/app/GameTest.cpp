/*
 * Edits progress in the loaded save record and writes it out only when Apply is called; both
 * shortcuts do nothing without a GameDataMgr.
 */
#include "core/app/GameTest.h"

#include "core/save/GameDataMgr.h"
#include "engine/platform/Log.h"
#include "menus/UIWorld.h"

void GameTest::Awake() {
    if (_instance && _instance.get() != this) eng::Log::Error("存在多个测试脚本");
    _instance = this;
}

void GameTest::UnlockNextChapter() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& d = mgr->gameData;
    if (d.unlockChapter() < UIWorld::totalChapterCount) {
        d.set_unlockChapter(d.unlockChapter() + 1);
        d.set_passFloor(0);
    }
    // Runs even when no chapter was left to unlock, and never lowers the best chapter.
    if (d.maxPassChapter_com() < d.currentChapter) d.set_maxPassChapter_com(d.currentChapter);
}

void GameTest::Apply() {
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->Save(false);
}
