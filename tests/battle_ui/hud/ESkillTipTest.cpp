// The skill banner: one tip at a time, 2.6 s each, in game time; a run start clears it.
#include <gtest/gtest.h>

#include "battle/run/GameMgr.h"
#include "battle_ui/hud/ESkillTip.h"
#include "engine/time/Time.h"
#include "support/AppFixture.h"

namespace {

class ESkillTipTest : public app_test::AppTest {
protected:
    // The time scale is global. Resetting it in the destructor also covers a test that ends early
    // on a failed assertion, so the next one does not start with time stopped.
    ~ESkillTipTest() override { eng::Time::set_timeScale(1.f); }
    ESkillTip& tip() { return *ESkillTip::Instance(); }
    // Folds visibility and text into one string, so text left over in a hidden banner cannot pass
    // for a shown one.
    std::string shownText() { return tip().showing() ? tip().textTip->text() : std::string("(hidden)"); }
};

TEST_F(ESkillTipTest, TipsShowOneAfterAnotherAboutTwoPointSixSecondsApart) {
    tip().Tip("a");
    tip().Tip("b");
    tip().Tip("c");
    EXPECT_EQ(shownText(), "(hidden)");  // posting only queues
    h.Step();
    EXPECT_EQ(shownText(), "a");
    // The tip being shown has left the queue, so of three posted two remain.
    EXPECT_EQ(tip().tips().size(), 2u);
    h.RunFor(2.5f);
    EXPECT_EQ(shownText(), "a");
    h.RunFor(0.2f);
    EXPECT_EQ(shownText(), "b");
    h.RunFor(2.6f);
    EXPECT_EQ(shownText(), "c");
    h.RunFor(2.7f);
    EXPECT_EQ(shownText(), "(hidden)");
    EXPECT_TRUE(tip().tips().empty());
}

TEST_F(ESkillTipTest, ABannerPopsInStaysAndSlidesOutToTheLeft) {
    tip().Tip("a");
    h.Step();
    eng::Transform& t = tip().textTip->transform();
    EXPECT_FLOAT_EQ(t.localScale().x, 0.f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.f);
    h.RunFor(0.3f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.f);
    h.RunFor(1.6f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.f);
    // 2.55 s in all: the slide has ended, but the 2.6 s are not over, so the banner still counts
    // as showing.
    h.RunFor(0.65f);
    EXPECT_FLOAT_EQ(t.localPosition().x, -1500.f);
    EXPECT_TRUE(tip().showing());
}

TEST_F(ESkillTipTest, ABannerWaitsWhileTheGameIsStopped) {
    tip().Tip("a");
    tip().Tip("b");
    h.Step();
    eng::Time::set_timeScale(0.f);
    // Five seconds would be enough for nearly two banners if they ran on real time.
    h.RunFor(5.f);
    EXPECT_EQ(shownText(), "a");
    eng::Time::set_timeScale(1.f);
    h.RunFor(2.7f);
    EXPECT_EQ(shownText(), "b");
}

TEST_F(ESkillTipTest, ARunStartEmptiesTheQueueAndStopsTheBannerItShowed) {
    tip().Tip("old 1");
    tip().Tip("old 2");
    h.Step();
    // The old banner has about 1.6 s left. If its routine survived the run start, it would end
    // within the 1.9 s checked for the new one.
    h.RunFor(1.f);
    GameMgr::eventStartGame.SendEvent();
    EXPECT_EQ(shownText(), "(hidden)");
    EXPECT_TRUE(tip().tips().empty());

    // The next run's first banner gets its whole time: the old routine neither hides nor moves it.
    tip().Tip("new");
    h.Step();
    EXPECT_EQ(shownText(), "new");
    h.RunFor(1.9f);
    EXPECT_EQ(shownText(), "new");
    EXPECT_FLOAT_EQ(tip().textTip->transform().localPosition().x, 0.f);
    // 2.7 s after it appeared, the new banner ends on its own time.
    h.RunFor(0.8f);
    EXPECT_EQ(shownText(), "(hidden)");
}

}  // namespace
