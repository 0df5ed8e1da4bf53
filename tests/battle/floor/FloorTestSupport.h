#pragma once
// Floors of test chapters on the booted game: a test adds its own ChapterConfig rows, and walks
// the hero by the doors' own triggers.
#include <string>

#include "battle/floor/EMiniMap.h"
#include "battle/room/Door.h"
#include "battle/room/DoorSide.h"
#include "battle/room/Exit.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/time/Time.h"
#include "support/BattleFixture.h"
#include "support/ConfigRows.h"
#include "support/ChapterAutopilot.h"

namespace floor_test {

class FloorTest : public battle_test::BattleTest {
protected:
    // A chapter of `length` floors: `minimaps` before the last, `last` the last floor's choices.
    static void AddChapter(int id, int length, const std::string& minimaps, const std::string& last) {
        ChapterConfig row = *ConfigLoadMgr::chapterConfigMgr.GetData(1);
        row.id = id;
        row.length = length;
        row.minimaps = test::KeepText(minimaps);
        row.lastMinimaps = test::KeepText(last);
        battle_test::PutRow(ConfigLoadMgr::chapterConfigMgr, row);
    }

    // The current room's door that leads `direction`, as the hero would walk into it.
    static eng::GameObject* DoorTrigger(DoorDirection direction) { return test::ChapterAutopilot::DoorTrigger(direction); }
    static Exit* RoomExit() { return test::ChapterAutopilot::RoomExit(); }
    // The level-up skill pick stops the game while it is open: the player takes a skill.
    void TakeOfferedSkill() {
        if (!UIObject::IsShown(panels().panel_uiingameupgrade)) return;
        panels().panel_uiingameupgrade->SetActive(false);
        eng::Time::set_timeScale(1.f);
    }
    // Plays on for `seconds`, taking any skill offered.
    void Play(float seconds) {
        StepUntil([this] { return TakeOfferedSkill(), false; }, seconds);
    }
    // Kills every enemy of the room as it appears until the room is cleared.
    bool ClearRoom(float seconds = 20.f) {
        return StepUntil(
            [this] {
                TakeOfferedSkill();
                Level* level = room();
                if (!level) return false;
                for (const auto& e : level->enemys)
                    if (e && !e->dead()) e->set_hp(0);
                return level->pass;
            },
            seconds);
    }
    // Puts the hero's object on `target` and steps until the room change it starts is over,
    // taking any skill offered meanwhile.
    bool WalkInto(eng::GameObject* target) {
        if (!target) return false;
        TakeOfferedSkill();
        hero().transform().set_position(target->transform().position());
        return StepUntil([] { return loading(); }, 1.f) &&
               StepUntil([this] { return TakeOfferedSkill(), !loading() && room() && hero().gameObject().activeSelf(); },
                         5.f);
    }
};

}  // namespace floor_test
