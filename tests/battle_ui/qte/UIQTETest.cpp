// The quick-time bar on the HUD of a ranked match, tapped through the event system.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_ui/hud/UIGame.h"
#include "battle_ui/qte/UIQTE.h"
#include "support/RankedFixture.h"

namespace ranked_test {
namespace {

constexpr const char* kTap = "Global/Canvas/Panel_UIGame/objQTE/btClick";

class UIQTETest : public RankedTest {
protected:
    void SetUp() override {
        // A failed ASSERT here skips the test body, so the tests can use panel and qte without
        // checking them again; TearDown still runs.
        ASSERT_TRUE(booted);
        ASSERT_TRUE(StartMatch());
        StopOpponents();
        h.RunFor(1.5f);  // the curtain's fade ends
        holder = MakeFake("Holder");
        Enter(holder);
        panel = UIGame::Instance()->objQTE.get();
        ASSERT_NE(panel, nullptr);
        qte = panel->GetComponent<UIQTE>();
        ASSERT_NE(qte, nullptr);
    }
    // Restores the running clock even when an ASSERT leaves the tap test while time is stopped.
    void TearDown() override { eng::Time::set_timeScale(1.f); }
    float MarkerX() const { return qte->fg->transform().localPosition().x; }

    Fake holder;
    eng::GameObject* panel = nullptr;
    UIQTE* qte = nullptr;
};

TEST_F(UIQTETest, ATapWithin30OfTheTargetScoresFiveAndEveryTapCloses) {
    struct Case {
        float distance;
        int score;
    };
    // The limit of 30 is inclusive on both sides: 30 still scores, 30.5 does not.
    const Case cases[] = {{0.f, 5}, {30.f, 5}, {-30.f, 5}, {30.5f, 0}, {-200.f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Emptied for each case, so Score gives the points of this tap alone and not a running
        // sum.
        tower().scoreRecord.clear();
        eng::Time::set_timeScale(0.f);  // the marker holds still for the tap
        panel->SetActive(true);
        h.Step();
        const float x = MarkerX();
        EXPECT_EQ(x, -300.f);
        const float pointX = qte->point->transform().localPosition().x;
        // The panel places its target at random, so only the range can be checked, with 270 itself
        // excluded.
        EXPECT_GE(pointX, -270.f);
        EXPECT_LT(pointX, 270.f);
        // Replaces the random target by one at a known distance: with the marker at -300, a
        // distance of 30 puts it at -270.
        qte->point->transform().set_localPosition({x + c.distance, 0.f, 0.f});
        ASSERT_TRUE(h.Click(kTap));
        EXPECT_EQ(tower().Score(holder.id()), c.score);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(UIGame::Instance()->objScore_pvp->activeSelf(), c.score > 0) << "the HUD's score pop-up";
        eng::Time::set_timeScale(1.f);
        h.RunFor(0.7f);  // the pop-up goes
    }
}

TEST_F(UIQTETest, WithoutATapTheMarkerSweepsTo300AndBackAndClosesInAboutASecondAndAHalf) {
    panel->SetActive(true);
    float furthest = -300.f;
    int frames = 0;
    // Stays -1 if the panel closes before frame 21, which then fails the lower bound below.
    int shownKeys = -1;
    // The limit of 600 frames, ten seconds, ends the loop if the panel never closes; the check
    // after it then fails.
    while (panel->activeSelf() && frames < 600) {
        h.Step();
        ++frames;
        furthest = std::max(furthest, MarkerX());
        if (frames == 21) {  // 0.35 s: the key routine has drawn once
            shownKeys = 0;
            for (int i = 0; i < qte->keys->transform().childCount(); ++i)
                shownKeys += qte->keys->transform().GetChild(i)->gameObject().activeSelf();
        }
    }
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_GE(furthest, 300.f);
    // The marker moves in whole frame steps and may pass 300 a little. Some 1200 units in 1.5
    // seconds are about 13 a frame, so 320 leaves room for one step.
    EXPECT_LT(furthest, 320.f);
    // Accepts 1.45 to 1.55 seconds, which is 87 to 93 frames.
    EXPECT_NEAR(frames / 60.f, 1.5f, 0.05f);
    EXPECT_EQ(qte->dir(), UIQTE::Dir::Left);
    EXPECT_GE(shownKeys, 1);
    EXPECT_LE(shownKeys, 3);
    EXPECT_EQ(tower().Score(holder.id()), 0);
}

}  // namespace
}  // namespace ranked_test
