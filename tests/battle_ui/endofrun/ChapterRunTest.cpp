// Chapter 1 played as a player would: the hero is steered only by the stick, sidesteps the enemy
// bullets it sees coming and fights with its own shots; the skill picks, the room characters'
// offers, the revive and the settlement are answered by clicks. One run is won through all ten
// floors; another dies, is revived for diamonds and dies again into the settlement.
#include <filesystem>

#include "battle/floor/FloorTestSupport.h"
#include "battle_ui/revive/UIRevive.h"
#include "engine/time/Engine.h"
#include "player/stats/Property.h"
#include "support/ChapterAutopilot.h"

namespace {

class ChapterRunTest : public floor_test::FloorTest {
protected:
    using Outcome = test::ChapterAutopilot::Outcome;

    test::HarnessHands hands{h};
    test::ChapterAutopilot pilot{hands};
};

}  // namespace

TEST_F(ChapterRunTest, TheHeroClearsEveryFloorWithItsOwnShotsAndIsSettledAsAWin) {
    ASSERT_TRUE(booted);
    h.SetSeed(3);
    data().currentChapter = 1;
    const int coinsBefore = data().coin();
    StartRun(1);
    ASSERT_TRUE(WaitForRoom());
    const Outcome outcome = pilot.Play();
    ASSERT_EQ(outcome, Outcome::Settled) << pilot.why << " on floor " << floors().floor() << "\n" << pilot.log;
    EXPECT_EQ(run().combatResult, CombatResults::Win) << pilot.log;
    EXPECT_EQ(floors().floor(), 10) << "every floor of the chapter was played";
    EXPECT_GT(pilot.picks, 0) << "levelled up and picked skills";
    EXPECT_GT(hero().coin(), 0) << "picked up the coins of the cleared rooms";
    EXPECT_GE(data().coin(), coinsBefore + hero().coin()) << "the run's coins are credited";
    EXPECT_EQ(data().maxRecord, 1009);
    EXPECT_EQ(data().unlockChapter(), 2) << "the next chapter opens";

    // The credit is on disk: a fresh read of the save finds the coins and the open chapter.
    const int coins = data().coin();
    data().set_coin(0);
    data().set_unlockChapter(1);
    GameDataMgr::Instance()->Load();
    EXPECT_EQ(data().coin(), coins);
    EXPECT_EQ(data().unlockChapter(), 2);

    h.RunFor(2.1f);  // the collect button is back after two seconds
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UISettlement/BtGet"));
    ASSERT_TRUE(StepUntil([this] { return UIObject::IsShown(panels().panel_uimain) && !UIObject::IsShown(panels().panel_uigame); }, 5.f));
}

TEST_F(ChapterRunTest, ADeathIsRevivedForDiamondsAndTheNextOneEndsInTheSettlement) {
    ASSERT_TRUE(booted);
    h.SetSeed(3);
    data().set_diamond(30);
    StartRun(1);
    ASSERT_TRUE(WaitForRoom());
    ASSERT_EQ(pilot.Play([] { return floors().floor() >= 2; }), Outcome::Stopped) << pilot.why << "\n" << pilot.log;
    // Then careless, worn down to the last point of health.
    pilot.dodge = false;
    hero().property()->set_hp(1);
    ASSERT_EQ(pilot.Play(), Outcome::Died) << pilot.why;
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIRevive/BtRevive"));
    EXPECT_EQ(data().diamond(), 0);
    EXPECT_EQ(hero().reviveTimes, 0);
    ASSERT_TRUE(StepUntil([this] { return hero().property()->hp() == hero().property()->hpLimit(); }, 5.f));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);

    // Fought on until the next death, which has no revive left: the run fails into the settlement.
    hero().property()->set_hp(1);
    ASSERT_EQ(pilot.Play(), Outcome::Settled) << pilot.why;
    EXPECT_EQ(run().combatResult, CombatResults::Fail);
    const int coins = data().coin();
    EXPECT_GT(hero().coin(), 0);
    EXPECT_GE(coins, hero().coin()) << "the run's coins are credited";
    EXPECT_TRUE(std::filesystem::exists(GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName));
    h.RunFor(2.1f);  // the collect button is back after two seconds
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UISettlement/BtGet"));
    ASSERT_TRUE(StepUntil([this] { return UIObject::IsShown(panels().panel_uimain) && !UIObject::IsShown(panels().panel_uigame); }, 5.f));
}
