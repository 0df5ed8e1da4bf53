// The cabins of a home raid: each room lays out the cabin of its roomIndex with the core at its
// upper entry, the monsters from the grid at their item levels, no waves; the last cabin's core
// wins, an earlier core does not, and a cabin opens its door once all in it are dead.
#include <gtest/gtest.h>

#include "battle/raid/RaidFixture.h"
#include "battle/room/Door.h"
#include "core/effects/EffectManager.h"
#include "home/HomeEditorLayout.h"
#include "support/VectorExpect.h"

namespace raid_test {
namespace {

class RaidCabinTest : public RaidTest {
protected:
    // Where cell `i` of the current room's grid stands in the world.
    static eng::Vector3 CellWorld(int i) {
        HomeEditorLayout* grid = room()->editorLayout.get();
        return grid->transform().TransformPoint(grid->CellPosition(i));
    }
    static bool DoorOpen() {
        for (Door* d : room()->gameObject().GetComponentsInChildren<Door>(true))
            if (d->isTopDoor()) return d->end_down && d->end_down->activeSelf();
        return false;
    }
};

TEST_F(RaidCabinTest, ACabinHoldsItsCoreAtTheUpperEntryAndItsMonstersAtTheirItemLevels) {
    ASSERT_TRUE(booted);
    // Two monsters, a decoration, and an item this game does not know (another player's data).
    HandOff({{{0, 1001, 4}, {9, 1002, 7}, {10, 3001, 1}, {12, 1999, 2}}}, 3, 1);
    ASSERT_TRUE(StartRaid());
    Level* level = room();
    Supply05* core = Core();
    ASSERT_NE(core, nullptr);
    test::ExpectNear(core->transform().position(), level->heroPoints.pointUp->transform().position());
    EXPECT_EQ(core->enemyLv, 3) << "the core stands at the raided home's level";

    const std::vector<Enemy*> monsters = Monsters();
    ASSERT_EQ(monsters.size(), 2u) << "the unknown item is skipped, the decoration is no monster";
    // Spawned on their cells (they may have taken a first step since).
    test::ExpectNear(monsters[0]->transform().position(), CellWorld(0), 0.6f);
    EXPECT_EQ(monsters[0]->enemyLv, 4);
    test::ExpectNear(monsters[1]->transform().position(), CellWorld(9), 0.6f);
    EXPECT_EQ(monsters[1]->enemyLv, 7);
    EXPECT_TRUE(h.log().Contains("home item 1999")) << h.log().text();
    EXPECT_TRUE(GameMgr::Instance() && !run().inTheSettlement) << "the run goes on";

    // No waves and no wave timer: nothing more comes (the hero may shoot some meanwhile).
    h.RunFor(16.f);
    EXPECT_EQ(room()->waveTotalCount, 0);
    for (Enemy* e : Monsters()) EXPECT_TRUE(e == monsters[0] || e == monsters[1]);
}

TEST_F(RaidCabinTest, AGridMonsterAppearsATenthOfASecondAfterItsEffect) {
    ASSERT_TRUE(booted);
    HandOff({{}}, 2, 1);
    ASSERT_TRUE(StartRaid());
    ASSERT_EQ(Monsters().size(), 0u) << "a cabin without monsters";
    ASSERT_NE(Core(), nullptr) << "still holds its core";

    const eng::Vector3 at = CellWorld(20);
    room()->CreateEnemy(HomeLayoutDat(1008, 5), at);
    bool effect = false;
    for (eng::GameObject* fx : Shown("MagicBuffBlue"))
        if (eng::Vec3::Distance(fx->transform().position(), at + eng::Vector3(0.f, 0.3f, 0.f)) < 1e-3f) effect = true;
    EXPECT_TRUE(effect) << "the effect 0.3 above the cell at once";
    EXPECT_TRUE(room()->refreshing);
    h.RunFor(0.08f);
    EXPECT_EQ(Monsters().size(), 0u);
    h.RunFor(0.05f);
    ASSERT_EQ(Monsters().size(), 1u);
    EXPECT_EQ(Monsters()[0]->enemyLv, 5);
    EXPECT_FALSE(room()->refreshing);
}

TEST_F(RaidCabinTest, TheCoreOfAOneCabinHomeWinsEvenWithMonstersAlive) {
    ASSERT_TRUE(booted);
    HandOff({{{3, 1001, 1}, {4, 1001, 1}}}, 1, 1);
    ASSERT_TRUE(StartRaid());
    ASSERT_EQ(Monsters().size(), 2u);
    Kill(Core());
    EXPECT_TRUE(run().inTheSettlement);
    EXPECT_TRUE(room()->enemys.empty()) << "the win clears the cabin";
}

TEST_F(RaidCabinTest, InAnEarlierCabinTheCoreWinsNothingAndTheDoorOpensWhenAllAreDead) {
    ASSERT_TRUE(booted);
    HandOff({{{0, 1001, 1}}, {{5, 1002, 2}, {6, 1002, 3}}, {{7, 1001, 1}}}, 12, 3);
    ASSERT_TRUE(StartRaid());
    KillMonsters();
    Kill(Core());
    ASSERT_TRUE(StepUntil(DoorOpen, 2.f));
    ASSERT_TRUE(WalkInto(DoorTrigger(DoorDirection::Up)));
    ASSERT_EQ(floors().roomIndex(), 1);
    ASSERT_TRUE(StepUntil([] { return !room()->refreshing; }, 1.f));

    ASSERT_EQ(Monsters().size(), 2u) << "cabin 1 of the home";
    EXPECT_EQ(Monsters()[0]->enemyLv, 2);
    Kill(Core());
    EXPECT_FALSE(run().inTheSettlement) << "not the last cabin";
    h.RunFor(1.f);
    EXPECT_FALSE(DoorOpen()) << "monsters still stand";
    KillMonsters();
    EXPECT_TRUE(StepUntil(DoorOpen, 2.f));
    EXPECT_FALSE(run().inTheSettlement);
}

TEST_F(RaidCabinTest, ACabinPastTheHomesListHoldsOnlyItsCore) {
    ASSERT_TRUE(booted);
    HandOff({{}}, 6, 2);
    run().currentHomeDats.clear();
    ASSERT_TRUE(StartRaid());
    EXPECT_NE(Core(), nullptr);
    EXPECT_TRUE(Monsters().empty());
    Kill(Core());
    EXPECT_FALSE(run().inTheSettlement);
    ASSERT_TRUE(StepUntil(DoorOpen, 2.f));
    ASSERT_TRUE(WalkInto(DoorTrigger(DoorDirection::Up)));
    EXPECT_EQ(floors().roomIndex(), 1);
    EXPECT_NE(Core(), nullptr) << "every cabin has its core";
    Kill(Core());
    EXPECT_TRUE(run().inTheSettlement);
}

TEST_F(RaidCabinTest, TheLastCabinsDoorOpenedByItsFallingCoreLeadsNowhere) {
    ASSERT_TRUE(booted);
    HandOff({{}}, 1, 1);
    ASSERT_TRUE(StartRaid());
    Kill(Core());  // the last enemy of the cabin: its levelEnd opens the door
    ASSERT_TRUE(run().inTheSettlement);
    ASSERT_TRUE(StepUntil(DoorOpen, 3.f));
    hero().transform().set_position(DoorTrigger(DoorDirection::Up)->transform().position());
    h.RunFor(0.5f);
    EXPECT_FALSE(loading());
    EXPECT_EQ(floors().roomIndex(), 0);
    EXPECT_FALSE(h.log().Contains("leads to no room")) << "no bad-data end";
    EXPECT_TRUE(StepUntil([this] { return UIObject::IsShown(panels().panel_uisettlement); }, 2.f))
        << "the win goes on to its settlement";
}

}  // namespace
}  // namespace raid_test
