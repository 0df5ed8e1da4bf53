// The hero actor's bookkeeping: experience carried over a level-up, the run start, the drop
// plan and its chances, and the log-in subscriptions.
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "battle_ui/upgrade/EInGameUpgradeItem.h"
#include "engine/platform/Random.h"

namespace hero_test {
namespace {

using PersonControllerTest = HeroTest;

// Checks the hero's run bookkeeping through its setters and the game's events, mostly reading the
// result straight after the call. StartHero gives a test a fresh run; the log-in test alone leaves
// it out, because it looks at the state before a run. The drop tests write the plan and the index
// of the last pickup by hand, then have the chance worked out again by a reset call or by entering
// a room.
TEST_F(PersonControllerTest, RaisingExpAboveTheThresholdKeepsTheExcessUntilTheNextSkillPick) {
    ASSERT_TRUE(booted);
    StartHero();
    PersonController& p = hero();
    // The threshold comes from the table's row for level 1, the level of a fresh run, so the test
    // holds when the table changes.
    const int threshold = ConfigLoadMgr::inGameExpConfigMgr.GetData(1)->exp;
    // 25 above the threshold, and just that excess goes to the cache.
    p.set_exp(threshold + 25);
    EXPECT_EQ(p.expCache(), 25);
    p.set_exp(threshold - 10);  // lower: the cache stays
    EXPECT_EQ(p.expCache(), 25);
    // Does by hand what the HUD does on a level-up: the level first, then experience to 0. That
    // lower value leaves the cache alone, so the 25 survive.
    p.set_lv(2);
    p.set_exp(0);  // the HUD's level-up
    EXPECT_EQ(p.expCache(), 25);
    // Pays the cache out on top of the experience: 0 + 25.
    EInGameUpgradeItem::eventSelectSkill.SendEvent();
    EXPECT_EQ(p.exp(), 25);
    EXPECT_EQ(p.expCache(), 0) << "25 is below level 2's threshold";
    p.set_exp(10);  // lower than 25: the cache is not touched
    EXPECT_EQ(p.expCache(), 0);
}

TEST_F(PersonControllerTest, AMissingLevelRowLeavesTheCacheAtZeroAndLogs) {
    ASSERT_TRUE(booted);
    StartHero();
    // Fills the cache first, so that the 0 below is a real change and not its starting value.
    hero().set_exp(ConfigLoadMgr::inGameExpConfigMgr.GetData(1)->exp + 5);
    ASSERT_EQ(hero().expCache(), 5);
    // A level without a row in the table, so no threshold can be found.
    hero().set_lv(1000);
    // Emptied, so that the text found below can come only from the call that follows.
    h.log().Clear();
    hero().set_exp(100000);
    EXPECT_EQ(hero().expCache(), 0);
    EXPECT_EQ(hero().exp(), 100000);
    EXPECT_NE(h.log().text().find("InGameExpConfig"), std::string::npos);
}

TEST_F(PersonControllerTest, RunStartResetsTheRunAndFillsHealthWithoutCountingTheHealTask) {
    ASSERT_TRUE(booted);
    StartHero();
    PersonController& p = hero();
    // These values are moved away from what a run starts with, so that each check below can fail
    // if its reset is left out.
    p.set_lv(4);
    p.set_coin(77);
    p.reviveTimes = 0;
    p.reviveUpgradeTimes = 0;
    stats().set_hp(1);
    // A copy, taken after the drop to 1 hp, so that just the run start itself can make a
    // difference.
    const auto progress = data().tasksPrograss;
    StartHero();
    EXPECT_EQ(p.lv(), 1);
    EXPECT_EQ(p.exp(), 0);
    EXPECT_EQ(p.coin(), 0);
    EXPECT_EQ(p.reviveTimes, 1);
    EXPECT_EQ(p.reviveUpgradeTimes, 3);
    EXPECT_GT(stats().hpLimit(), 0);
    EXPECT_EQ(stats().hp(), stats().hpLimit());
    EXPECT_EQ(data().tasksPrograss, progress) << "going through 0 keeps the full-heal task from counting";
    // Chapter 1 plans its maxEquipCount pieces of colour 1 and maxMaterialCount materials.
    const ChapterConfig* chapter = ConfigLoadMgr::chapterConfigMgr.GetData(1);
    // The sizes are checked before the loops, which would pass without a word on an empty plan.
    ASSERT_EQ(static_cast<int>(p.willEquips.size()), chapter->maxEquipCount);
    ASSERT_EQ(static_cast<int>(p.willMaterials.size()), chapter->maxMaterialCount);
    for (int id : p.willEquips) EXPECT_EQ(ConfigLoadMgr::equipConfigMgr.GetData(id)->colour, 1);
    for (int id : p.willMaterials) EXPECT_TRUE(id >= 1006 && id <= 1009) << id;
    // -1 stands for nothing picked up yet; the first pickup has index 0.
    EXPECT_EQ(p.getEquipIndex, -1);
    EXPECT_EQ(p.getMaterialIndex, -1);
}

TEST_F(PersonControllerTest, TheInnateSkillLandsOnTheStatsTheRunStartRebuilt) {
    ASSERT_TRUE(booted);
    panels().panel_uigame->SetActive(true);  // the floor manager lives in the HUD
    // Chosen before the start, since the run start is what applies the innate skill.
    data().set_roleID(1);                    // innate skill 7: crit chance + 5
    ASSERT_EQ(ConfigLoadMgr::roleConfigMgr.GetData(1)->skillID, 7);
    StartHero();
    EXPECT_EQ(stats().critProb, 5);
    StartHero();
    // Adding to the old stats would give 10.
    EXPECT_EQ(stats().critProb, 5) << "rebuilt, then taken again";
}

TEST_F(PersonControllerTest, TheLogInCallBuildsNoDropPlanNoPetsAndLogsNothing) {
    ASSERT_TRUE(booted);
    // The fixture logged in and stepped: the hero subscribed with the immediate calls.
    ASSERT_NE(hero().property(), nullptr);
    // The immediate call on subscribing must not be taken for a run start, which would fill these
    // lists.
    EXPECT_TRUE(hero().willEquips.empty());
    EXPECT_TRUE(hero().willMaterials.empty());
    EXPECT_TRUE(hero().partners().empty());
    EXPECT_EQ(stats().hp(), stats().hpLimit());
    EXPECT_EQ(h.log().text().find("PersonController"), std::string::npos) << h.log().text();
    // It stays asleep until a run start is followed by waking it.
    EXPECT_TRUE(hero().sleep());
}

// Chance per kill is 2 x (planned - index of the last picked-up one) in 400 (equipment).
TEST_F(PersonControllerTest, EquipmentDropChanceFollowsThePlanAndStopsAfterOneDropPerRoom) {
    ASSERT_TRUE(booted);
    StartHero();
    PersonController& p = hero();
    struct Case {
        int planned, picked, chance;
    };
    // 2 x (3 + 1) = 8 with nothing picked up, 2 x (3 - 1) = 4 with index 1 picked up. An empty
    // plan still gives 2 x (0 + 1) = 2.
    for (const Case c : {Case{3, -1, 8}, Case{1, -1, 4}, Case{3, 1, 4}, Case{0, -1, 2}}) {
        // The same id throughout, as only the length of the plan enters the chance.
        p.willEquips.assign(static_cast<size_t>(c.planned), 2001);
        p.getEquipIndex = c.picked;
        p.ResetDropProb_equip();
        EXPECT_EQ(p.dropProb_equip(), c.chance) << c.planned << " planned, " << c.picked;
    }
    // Three planned, none picked: kills roll until one drops, then nothing until the next room.
    p.willEquips = {2001, 2001, 2001};
    p.getEquipIndex = -1;
    GameMgr::eventEnterRoom.SendEvent();
    int kills = 0;
    // At 8 in 400 a drop takes about 50 kills on average. The limit of 5000 only keeps the loop
    // from running forever if no drop comes.
    while (p.dropProb_equip() > 0 && kills < 5000) {
        p.TriggerDropEquip({0.f, 0.f, 0.f});
        ++kills;
    }
    EXPECT_EQ(p.dropProb_equip(), 0) << "no drop in " << kills << " kills";
    GameMgr::eventEnterRoom.SendEvent();
    // Back to 8 and not 6: a drop alone does not move the index, only a pickup does.
    EXPECT_EQ(p.dropProb_equip(), 8);
    // The last entry picked up: no drop any more.
    p.getEquipIndex = 2;
    GameMgr::eventEnterRoom.SendEvent();
    // At 2 in 400 these kills would bring about ten drops, and a single one would set the chance
    // to 0.
    for (int i = 0; i < 2000; ++i) p.TriggerDropEquip({0.f, 0.f, 0.f});
    EXPECT_EQ(p.dropProb_equip(), 2) << "the chance stands but the plan is used up";
}

TEST_F(PersonControllerTest, MaterialDropsResetTheirChanceInsteadOfZeroingIt) {
    ASSERT_TRUE(booted);
    StartHero();
    PersonController& p = hero();
    p.willMaterials = {1006, 1007, 1008};
    p.getMaterialIndex = -1;
    p.ResetDropProb_material();
    ASSERT_EQ(p.dropProb_material(), 8);
    // No frame runs in this loop, so no dropped piece can reach the hero and the index stays at
    // -1. The equipment chance would be 0 after its first drop.
    for (int i = 0; i < 3000; ++i) p.TriggerDropMaterial({0.f, 0.f, 0.f});
    EXPECT_EQ(p.dropProb_material(), 8) << "the index only moves when a pickup reaches the hero";
}

TEST_F(PersonControllerTest, AHealWhileDeadLeavesTheHeroDead) {
    ASSERT_TRUE(booted);
    StartHero();
    stats().set_hp(0);
    hero().RecoverHp(500, true);
    EXPECT_EQ(stats().hp(), 0);
    // Setting the health directly does bring the hero back, so the same heal call can now be seen
    // to work: 10 + 5.
    stats().set_hp(10);
    hero().RecoverHp(5, false);
    EXPECT_EQ(stats().hp(), 15);
}

TEST_F(PersonControllerTest, TheStatsSetBothFireDelaysFromTheAttackSpeed) {
    ASSERT_TRUE(booted);
    StartHero();
    stats().attackSpeed = 4.f;
    // The delays are worked out on this event: 0.2 / 4 = 0.05 before the shot and 0.8 / 4 = 0.2
    // after it, together one cycle of 1/4 s.
    stats().eventProperty.SendEvent();
    EXPECT_FLOAT_EQ(hero().fireCD_ft, 0.05f);
    EXPECT_FLOAT_EQ(hero().fireCD_bt, 0.2f);
}

}  // namespace
}  // namespace hero_test
