#pragma once
// The whole game booted headless with the player logged in (Global::AlreadyLogin, as after a
// login reply), ready to start runs: StartRun starts one the way its menu would (for a Normal
// run the world map's 5 tickets are taken first) and EnterFirstRoom steps until the hero stands
// in the first room with the curtain down. Helpers reach the run manager, the floor manager,
// the hero and the current room; PutRow adds test rows to the loaded tables.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonController.h"
#include "support/ConfigRows.h"
#include "support/Harness.h"

namespace battle_test {

// Adds or replaces a row of a loaded configuration table. The tables are loaded afresh at
// every boot.
using test::PutRow;

class BattleTest : public ::testing::Test {
protected:
    explicit BattleTest(test::HarnessOptions options = {}) : h(options) {
        booted = h.BootGame();
        Global::AlreadyLogin = true;
        h.Step();  // the start-up panels hide themselves, the hero makes its stats
    }
    ~BattleTest() override { Global::AlreadyLogin = false; }

    GameData& data() { return GameDataMgr::Instance()->gameData; }
    UIObject& panels() { return UIMgr::Instance()->ui; }
    static GameMgr& run() { return *GameMgr::Instance(); }
    static EMiniMapMgr& floors() { return *EMiniMapMgr::Instance(); }
    static PersonController& hero() { return *GameMgr::Instance()->player1_controller; }
    // The hero's current room, or null.
    static Level* room() { return EMiniMapMgr::Instance() ? EMiniMapMgr::Instance()->currentLevel() : nullptr; }
    static bool loading() { return EMiniMapMgr::Instance() && EMiniMapMgr::Instance()->isLoadingRoom(); }

    // Starts a run as its menu would: a Normal run takes the world map's ticket price first.
    void StartRun(int chapter, ChapterType kind = ChapterType::Normal) {
        if (kind == ChapterType::Normal) data().set_ticket(data().ticket() - Global::ticket_normalLevelPrice);
        run().StartGame(chapter, kind);
    }
    // Steps until the hero is in a room with the curtain down (false after `seconds`).
    bool WaitForRoom(float seconds = 5.f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            h.Step();
            if (!loading() && room() && hero().gameObject().activeSelf()) return true;
        }
        return false;
    }
    // StartRun, then WaitForRoom.
    bool EnterFirstRoom(int chapter, ChapterType kind = ChapterType::Normal) {
        StartRun(chapter, kind);
        return WaitForRoom();
    }
    // Steps frames until `done` holds; false after `seconds` of game frames.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            if (done()) return true;
            h.Step();
        }
        return done();
    }

    test::Harness h;
    bool booted = false;
};

}  // namespace battle_test
