// The world map's notice banner: the scroll's restart point, folding and unfolding.
#include "engine/time/Time.h"
#include "menus/UINotice.h"
#include "menus/UIWorld.h"
#include "online/ServerMgr.h"
#include "support/AppFixture.h"

using namespace app_test;

namespace {

// Drives the world map's notice banner by Show and by new notice texts, then reads back the text's
// x, the scales and the active flag. The text starts at x 290 and runs left until it passes endX,
// which depends on the length of the notice. Waits are in game time, so each expected position
// follows from the seconds run since the text last started.
class UINoticeTest : public AppTest {
protected:
    UINoticeTest() {
        Global::SetTeachFinish(1);
        Global::AlreadyLogin = true;
        panels().panel_uilogo->SetActive(false);
        h.RunFor(0.6f);
    }
    UINotice& notice() { return *UIWorld::Instance()->notice; }
    float TextX() { return eng::RectTransform::Of(notice().textNotice->gameObject()).anchoredPosition().x; }
};

}  // namespace

TEST_F(UINoticeTest, TheTextScrollsAndRestartsPastItsLength) {
    ASSERT_TRUE(booted);
    notice().Show(true);
    h.Step();
    ServerMgr::Instance()->set_notice("0123456789");
    // Each character counts 45 and the start offset 290 is added, so ten characters give -(45 *
    // 10) - 290 = -740.
    EXPECT_FLOAT_EQ(notice().endX, -740.f);
    EXPECT_FLOAT_EQ(TextX(), 290.f);
    h.RunFor(1.f);
    EXPECT_NEAR(TextX(), 190.f, 2.f);
    // In all 11.4 s at 100 a second would lead to 290 - 1140 = -850. The end is passed after 10.3
    // s, so the text has restarted and is near 180.
    h.RunFor(10.4f);  // past -740 it starts again
    EXPECT_GT(TextX(), 0.f);
    ServerMgr::Instance()->set_notice("");
    EXPECT_FLOAT_EQ(notice().endX, -290.f);
}

TEST_F(UINoticeTest, FoldingHidesOnceAndAPendingHideStillComes) {
    ASSERT_TRUE(booted);
    notice().Show(true);
    h.Step();
    EXPECT_FLOAT_EQ(notice().noticeArrow->transform().localScale().y, 1.f);
    notice().Show(false);
    EXPECT_FLOAT_EQ(notice().noticeArrow->transform().localScale().y, -1.f);
    h.RunFor(0.1f);
    notice().Show(false);  // only stops the shrinking
    notice().Show(true);   // grows back, but the first fold's hide still comes
    EXPECT_TRUE(notice().gameObject().activeSelf());
    // That makes 0.1 + 0.15 = 0.25 s since the first fold, when its hide is due.
    h.RunFor(0.15f);
    EXPECT_FALSE(notice().gameObject().activeSelf());
    // The map's notice button toggles it.
    UIWorld::Instance()->BtNoticeCallback();
    EXPECT_TRUE(notice().gameObject().activeSelf());
}

TEST_F(UINoticeTest, ScrollingStopsAtTimeScaleZeroAndCharactersCountNotBytes) {
    ASSERT_TRUE(booted);
    notice().Show(true);
    h.Step();
    ServerMgr::Instance()->set_notice("名字ab");  // four characters, eight bytes
    EXPECT_FLOAT_EQ(notice().endX, -(45.f * 4) - 290.f);
    h.RunFor(0.5f);
    const float x = TextX();
    EXPECT_LT(x, 290.f);
    eng::Time::set_timeScale(0.f);
    h.RunFor(1.f);
    EXPECT_FLOAT_EQ(TextX(), x);
    eng::Time::set_timeScale(1.f);
}

TEST_F(UINoticeTest, ANoticeThatArrivesFoldedShowsFromTheStartAtTheNextUnfolding) {
    ASSERT_TRUE(booted);
    notice().Show(true);
    // The text has to move away from 290 first, otherwise the later check could not tell a restart
    // from a text that never scrolled.
    h.RunFor(1.f);
    notice().Show(false);
    h.RunFor(0.5f);
    ASSERT_FALSE(notice().gameObject().activeSelf());
    ServerMgr::Instance()->set_notice("news");
    EXPECT_EQ(notice().textNotice->text(), "news");
    notice().Show(true);
    EXPECT_FLOAT_EQ(TextX(), 290.f);
    EXPECT_FLOAT_EQ(notice().transform().localScale().y, 0.f);
    h.RunFor(0.25f);
    EXPECT_FLOAT_EQ(notice().transform().localScale().y, 1.f);
}
