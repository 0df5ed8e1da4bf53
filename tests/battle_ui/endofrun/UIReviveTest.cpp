// The revive panel: the real-time countdown and its waits, revives by diamonds and by video,
// and the failed run.
#include "battle_ui/endofrun/EndOfRunFixture.h"
#include "battle_ui/revive/UILackOfDiamondInGame.h"
#include "battle_ui/revive/UIRevive.h"
#include "engine/time/Time.h"
#include "online/RewardedVideoMgr.h"

using namespace endofrun_test;

namespace {

class UIReviveTest : public EndOfRunTest {
protected:
    UIRevive& revive() { return *panels().panel_uirevive->GetComponent<UIRevive>(); }
    // Puts the hero in the state the panel expects: no health and one revive left. The count must
    // be set before opening, because with 0 the panel fails the run at once.
    void Die() {
        stats().set_hp(0);
        hero().reviveTimes = 1;
        Open(panels().panel_uirevive);
    }
};

}  // namespace

TEST_F(UIReviveTest, TheCountdownRunsFiveRealSecondsThenTheRunFails) {
    ASSERT_TRUE(booted);
    // The number of failed runs is compared with its earlier value, so the test does not depend on
    // what the save held.
    const int fails = data().faillTimes;
    Die();
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_EQ(revive().text_time->text(), "5");
    // The count drops at 1 s and at 2 s, from 5 to 3. The extra 0.05 s keeps the check clear of
    // the frame in which the number changes.
    h.RunFor(2.05f);
    EXPECT_EQ(revive().text_time->text(), "3");
    // 5.05 s in all: the last second has run out, and the settlement has replaced the panel.
    h.RunFor(3.f);
    EXPECT_FALSE(Shown(panels().panel_uirevive));
    EXPECT_TRUE(Shown(panels().panel_uisettlement));
    EXPECT_EQ(game().combatResult, CombatResults::Fail);
    EXPECT_TRUE(game().inTheSettlement);
    EXPECT_EQ(data().faillTimes, fails + 1);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(UIReviveTest, WithNoReviveLeftTheRunFailsAtOnce) {
    ASSERT_TRUE(booted);
    stats().set_hp(0);
    hero().reviveTimes = 0;
    Open(panels().panel_uirevive);
    // No time is run after opening, so there is no countdown to sit through when no revive is
    // left.
    EXPECT_FALSE(Shown(panels().panel_uirevive));
    EXPECT_TRUE(Shown(panels().panel_uisettlement));
}

TEST_F(UIReviveTest, TheCountdownWaitsWhileAVideoPlaysAndADeclinedVideoLeavesTheRest) {
    ASSERT_TRUE(booted);
    Die();
    // The video lasts 3 s, longer than one count, so the test can look at the countdown both
    // during it and after it.
    eng::AdService::Get().rewardedVideo.delaySeconds = 3.f;
    Video(eng::RewardedVideoOutcome::Skipped);
    revive().BtReviveVideo();
    h.RunFor(2.5f);
    EXPECT_TRUE(RewardedVideoMgr::looking());
    EXPECT_EQ(revive().time(), 5);  // the second ran out at 1 s, then the count waited for the video
    h.RunFor(1.f);                  // declined at 3 s: nothing changes, the count goes on
    EXPECT_EQ(revive().time(), 4);
    EXPECT_TRUE(Shown(panels().panel_uirevive));
    EXPECT_EQ(hero().reviveTimes, 1);
    // Four counts are left, so 5 s are enough for the run to fail as it would without the video.
    h.RunFor(5.f);
    EXPECT_TRUE(Shown(panels().panel_uisettlement));
}

TEST_F(UIReviveTest, RevivesByDiamondsAndByVideo) {
    ASSERT_TRUE(booted);
    struct Case {
        bool video;
        int diamonds;
        int diamondsAfter;
    };
    // The price is 30 diamonds: 45 leaves 15. The video costs none, so 45 stay.
    for (const Case c : {Case{false, 45, 15}, Case{true, 45, 45}}) {
        SCOPED_TRACE(c.video);
        data().set_diamond(c.diamonds);
        // Sets the health to 0 and the revives to 1 again, since the first case has used its
        // revive up.
        Die();
        if (c.video) {
            Video(eng::RewardedVideoOutcome::Watched);
            revive().BtReviveVideo();
            h.RunFor(1.f);
        } else {
            // Paying closes the panel within the call, while the video above needs time to answer.
            revive().BtRevive();
        }
        EXPECT_FALSE(Shown(panels().panel_uirevive));
        EXPECT_EQ(hero().reviveTimes, 0);
        EXPECT_EQ(data().diamond(), c.diamondsAfter);
        EXPECT_FALSE(Shown(panels().panel_uisettlement));
        // The revive itself takes a moment; time scale and health are checked once it has
        // finished.
        h.RunFor(3.f);
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
        EXPECT_EQ(stats().hp(), stats().hpLimit());  // back with full health
    }
}

TEST_F(UIReviveTest, ShortOfDiamondsTheLackPanelHoldsTheCount) {
    ASSERT_TRUE(booted);
    // One diamond under the price of 30, so the revive is refused and nothing is charged.
    data().set_diamond(29);
    Die();
    h.RunFor(1.05f);
    ASSERT_EQ(revive().time(), 4);
    revive().BtRevive();
    EXPECT_TRUE(Shown(panels().panel_uilackofdiamondingame));
    EXPECT_EQ(data().diamond(), 29);
    h.RunFor(4.f);
    EXPECT_EQ(revive().time(), 3);  // the second under way ends, then the count waits
    EXPECT_TRUE(Shown(panels().panel_uirevive));
    // Closing the lack panel releases the count, which goes from 3 to 2 after another full second.
    panels().panel_uilackofdiamondingame->GetComponent<UILackOfDiamondInGame>()->BtCloseCallback();
    h.RunFor(1.05f);
    EXPECT_EQ(revive().time(), 2);
}
