// The level-up skill pick: reels, the take, the refresh.
#include "battle_ui/upgrade/UIInGameUpgrade.h"
#include "battle_ui/hud/ESkillTip.h"
#include "engine/time/Time.h"
#include "battle_ui/endofrun/EndOfRunFixture.h"

using namespace endofrun_test;

namespace {

// The refresh button, the take and the video answer all depend on whether the reels have stopped,
// so the tests step frames on Spinning() instead of trusting a fixed delay.
class UIInGameUpgradeTest : public EndOfRunTest {
protected:
    UIInGameUpgrade& pick() { return *panels().panel_uiingameupgrade->GetComponent<UIInGameUpgrade>(); }
    EInGameUpgradeItem& reel(int i) { return *pick().skillItems[i]; }
    // True while at least one of the three reels rolls, so a false result means that all have
    // stopped.
    bool Spinning() {
        for (int i = 0; i < 3; ++i)
            if (reel(i).roll()) return true;
        return false;
    }
    void CountSelections() {
        // eventSelectSkill is static and the lambda captures this. Registering under owner ties
        // the listener to the fixture; without that, a selection in a later test would write into
        // a destroyed counter.
        EInGameUpgradeItem::eventSelectSkill.AddListener(&owner, "count", [this] { ++selected; });
    }
    ListenerOwner owner;  // the counter leaves with the test
    int selected = 0;
};

}  // namespace

TEST_F(UIInGameUpgradeTest, ReelsSpinOnRealTimeAndStopOnTheSkillInTheWindow) {
    ASSERT_TRUE(booted);
    Open(panels().panel_uiingameupgrade);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_TRUE(Spinning());
    EXPECT_FALSE(pick().btRefresh_video->activeSelf());
    // The cap of 600 frames turns a reel that never stops into a failed expectation instead of an
    // endless loop. With 60 frames to the second, the range of 1.7 to 2.3 s below means 102 to 138
    // frames.
    int frames = 0;
    while (Spinning() && frames < 600) h.Step(), ++frames;
    EXPECT_NEAR(frames / 60.f, 2.f, 0.3f);  // a spin lasts about two seconds, at time scale 0
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A finished reel has gone through all its steps: the index has reached the count, not one
        // less.
        EXPECT_EQ(reel(i).rollIndex(), reel(i).rollCount);
        ASSERT_NE(reel(i).currentSkillConfig(), nullptr);
        // The icon left in the window holds the offered skill.
        EXPECT_EQ(reel(i).elements[1].config, reel(i).currentSkillConfig());
        // Element 1 is the one that must rest in the window. A y of exactly 0 shows that the reel
        // snapped into place and did not stop between two icons.
        EXPECT_EQ(reel(i).elements[1].transform->anchoredPosition().y, 0.f);
    }
    // The button was hidden during the spin; two frames leave the pick time to see that the reels
    // have stopped and to put it up.
    h.Step(2);
    EXPECT_TRUE(pick().btRefresh_video->activeSelf());
    EXPECT_FALSE(pick().btRefresh_diamond->activeSelf());
}

TEST_F(UIInGameUpgradeTest, TakingAReelRaisesTheEventAtOnceAndAddsTheSkillAfterTheClose) {
    ASSERT_TRUE(booted);
    CountSelections();
    Open(panels().panel_uiingameupgrade);
    reel(1).BtItemCallback();  // still spinning: ignored
    EXPECT_EQ(selected, 0);
    ASSERT_TRUE(StepUntil([&] { return !Spinning(); }));
    // The id is read before the take, because the skill reaches getSkill only after the delay and
    // is compared with this copy.
    const int offered = reel(1).currentSkillConfig()->id;
    const size_t before = skills().getSkill.size();

    reel(1).BtItemCallback();
    reel(1).BtItemCallback();  // once taken, a second tap does nothing
    EXPECT_EQ(selected, 1);
    // Game time runs again in the same call as the take, while the skill itself is still to come.
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(reel(0).gameObject().activeSelf());
    EXPECT_FALSE(reel(2).gameObject().activeSelf());
    // The two waits bracket the grant: at 0.5 s after the take the list has not grown, at 0.55 s
    // it has.
    h.RunFor(0.5f);
    EXPECT_EQ(skills().getSkill.size(), before);
    h.RunFor(0.05f);
    ASSERT_EQ(skills().getSkill.size(), before + 1);
    EXPECT_EQ(skills().getSkill.back(), offered);
    EXPECT_FALSE(Shown(panels().panel_uiingameupgrade));
    // This passes if a tip is still queued or a banner is already up, so the frame in which the
    // tip leaves the queue does not matter.
    EXPECT_FALSE(ESkillTip::Instance()->tips().empty() && !ESkillTip::Instance()->showing());
}

TEST_F(UIInGameUpgradeTest, OneRefreshPerOpeningAndNoneOnceAReelIsTaken) {
    ASSERT_TRUE(booted);
    Open(panels().panel_uiingameupgrade);
    ASSERT_TRUE(StepUntil([&] { return !Spinning(); }));
    h.Step(2);
    Video(eng::RewardedVideoOutcome::Skipped);  // a declined video changes nothing
    pick().BtRefresh_videoCallback();
    // The answer to a video comes later than the call, so a second passes before checking that
    // nothing moved.
    h.RunFor(1.f);
    EXPECT_FALSE(Spinning());
    EXPECT_TRUE(pick().btRefresh_video->activeSelf());

    Video(eng::RewardedVideoOutcome::Watched);
    pick().BtRefresh_videoCallback();
    // The spin starts only once the video has answered, hence a wait here and not a direct check.
    ASSERT_TRUE(StepUntil([&] { return Spinning(); }));
    EXPECT_FALSE(pick().btRefresh_video->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !Spinning(); }));
    h.Step(2);
    EXPECT_FALSE(pick().btRefresh_video->activeSelf());  // no second refresh

    // A video answered after a reel was taken spins nothing.
    pick().btRefresh_video->SetActive(true);
    // The order matters: the video is asked for first, and the reel is taken before any frame has
    // run, so the answer finds the pick already decided.
    pick().BtRefresh_videoCallback();
    reel(0).BtItemCallback();
    const auto* taken = reel(0).currentSkillConfig();
    // One second covers both the late video answer and the roughly half second until the skill is
    // added.
    h.RunFor(1.f);
    EXPECT_FALSE(Spinning());
    EXPECT_EQ(skills().getSkill.back(), taken->id);
}

TEST_F(UIInGameUpgradeTest, RankedPlayRefreshesForTenDiamondsAndKeepsTime) {
    ASSERT_TRUE(booted);
    // The run kind is set before opening, since it decides whether time stops and which refresh
    // button appears. Nine diamonds are one short of the price.
    game().chapterType = ChapterType::PVP;
    data().set_diamond(9);
    Open(panels().panel_uiingameupgrade);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    ASSERT_TRUE(StepUntil([&] { return !Spinning(); }));
    h.Step(2);
    ASSERT_TRUE(pick().btRefresh_diamond->activeSelf());
    EXPECT_FALSE(pick().btRefresh_video->activeSelf());
    pick().BtRefresh_diamondCallback();
    EXPECT_TRUE(Shown(panels().panel_uilackofdiamondingame));
    // A refused refresh must cost nothing: the balance stays at 9 and the reels stay still.
    EXPECT_EQ(data().diamond(), 9);
    EXPECT_FALSE(Spinning());

    data().set_diamond(25);
    pick().BtRefresh_diamondCallback();
    // 25 less the price of 10 leaves 15. No frame runs between the callback and these checks, so
    // the charge, the spin and the hidden button belong to the same call, unlike with a video.
    EXPECT_EQ(data().diamond(), 15);
    EXPECT_TRUE(Spinning());
    EXPECT_FALSE(pick().btRefresh_diamond->activeSelf());
    game().chapterType = ChapterType::Normal;
}

TEST_F(UIInGameUpgradeTest, AnEmptyPoolClosesThePickAsIfTakenWithNoSkill) {
    ASSERT_TRUE(booted);
    CountSelections();
    // A run of a chapter before every skill's unlock has nothing to offer.
    game().set_currentChapter(0);
    // The start event has to follow the chapter change, because the pool is built for the chapter
    // that is current then.
    GameMgr::eventStartGame.SendEvent();
    h.Step();
    ASSERT_TRUE(skills().skillPool_upgrade().empty());
    const size_t taken = skills().getSkill.size();
    // Time is set running first, so the check after opening shows that a pick with no offer does
    // not leave the game stopped.
    eng::Time::set_timeScale(1.f);
    Open(panels().panel_uiingameupgrade);
    EXPECT_FALSE(Shown(panels().panel_uiingameupgrade));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    // The event is raised even with nothing to take, so code that waits for the end of a pick
    // still goes on.
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(skills().getSkill.size(), taken);
}
