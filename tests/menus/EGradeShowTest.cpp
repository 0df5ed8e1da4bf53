// The player-level bar and its level-up popup.
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/EGradeShow.h"
#include "menus/UIUpgrade.h"
#include "engine/platform/Http.h"
#include "online/ServerMgr.h"
#include "support/AppFixture.h"
#include "support/LoopbackServer.h"

using namespace app_test;

namespace {

// Checks how gained experience turns into bar movement, levels, diamonds and popups. The
// constructor puts an EGradeShow and its Image on one object with login set, and the tests call
// UserExpAdd, then let simulated time run so the animation can play. A level-up holds the chain at
// its popup, and ClosePopup lets it go on with the experience left over. The tests share the
// global player data, so they set level and experience before each gain.
class EGradeShowTest : public AppTest {
protected:
    EGradeShowTest() {
        Global::AlreadyLogin = true;
        eng::GameObject* go = eng::CreateUIObject("Grade", &UIMgr::Instance()->transform());
        bar = go->AddComponent<EGradeShow>();
        bar->bar = go->AddComponent<eng::Image>();
        h.Step();
    }
    // Experience needed to leave level lv, so 100 for level 1. The row is dereferenced unchecked,
    // so lv must exist in the table.
    int LevelExp(int lv) { return ConfigLoadMgr::expConfigMgr.GetData(lv)->exp; }
    bool PopupShown() { return UIObject::IsShown(panels().panel_uiupgrade); }
    void ClosePopup() {
        h.RunFor(1.05f);  // the close hint shows after a second
        UIUpgrade::Instance()->BtCloseCallback();
        h.Step();
    }
    EGradeShow* bar = nullptr;
};

}  // namespace

TEST_F(EGradeShowTest, ExperienceBelowTheLevelFillsTheBarAndSaves) {
    ASSERT_TRUE(booted);
    ASSERT_EQ(LevelExp(1), 100);
    data().set_userLv(1);
    data().set_userExp(50);
    bar->UserExpAdd(30);
    EXPECT_EQ(data().userExp(), 80);
    EXPECT_FLOAT_EQ(bar->bar->fillAmount(), 0.f);  // every bar restarts from 0
    h.RunFor(0.4f);
    // A full bar takes about one second, so 0.4 s gives 0.4; the run then stops at 80 / 100 = 0.8.
    EXPECT_NEAR(bar->bar->fillAmount(), 0.4f, 0.02f);
    h.RunFor(0.6f);
    EXPECT_FLOAT_EQ(bar->bar->fillAmount(), 0.8f);
    EXPECT_EQ(data().userLv(), 1);
    EXPECT_FALSE(PopupShown());
}

TEST_F(EGradeShowTest, LevelUpsPayTheirDiamondsAndCarryTheRestOver) {
    ASSERT_TRUE(booted);
    struct Case {
        int userExp, gain;
        int lvAfter, expAfter;
    };
    // 90 + 40: one level, 30 carried over; 60 + 39: 0.99 counts as full, -1 carried over.
    for (const Case c : {Case{90, 40, 2, 30}, Case{60, 39, 2, -1}}) {
        SCOPED_TRACE(c.gain);
        data().set_userLv(1);
        data().set_userExp(c.userExp);
        // Both cases use the same bar, so the fill left by the first is cleared before the second.
        bar->bar->set_fillAmount(0.f);
        const int diamonds = data().diamond();
        bar->UserExpAdd(c.gain);
        h.RunFor(1.2f);
        ASSERT_TRUE(PopupShown());
        // The level and its diamonds are already in place while the popup is open; the diamonds
        // come from the row of the level reached, not the one left.
        EXPECT_EQ(data().userLv(), 2);
        EXPECT_EQ(data().diamond(), diamonds + ConfigLoadMgr::expConfigMgr.GetData(2)->diamond);
        UIUpgrade::Instance()->BtCloseCallback();  // before the hint: ignored
        EXPECT_TRUE(PopupShown());
        ClosePopup();
        EXPECT_FALSE(PopupShown());
        EXPECT_EQ(data().userLv(), c.lvAfter);
        EXPECT_EQ(data().userExp(), c.expAfter);
    }
}

TEST_F(EGradeShowTest, OneRunCanRaiseSeveralLevelsWithAPopupEach) {
    ASSERT_TRUE(booted);
    data().set_userLv(1);
    data().set_userExp(0);
    bar->UserExpAdd(LevelExp(1) + LevelExp(2) + 5);
    int popups = 0;
    // The comma runs 1.5 s before each popup check, long enough for a full bar. The limit of 5
    // ends the loop should popups never stop.
    for (int i = 0; i < 5 && (h.RunFor(1.5f), PopupShown()); ++i) {
        ++popups;
        ClosePopup();
    }
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(data().userLv(), 3);
    EXPECT_EQ(data().userExp(), 5);
}

TEST_F(EGradeShowTest, LoggedOutTheBarStands) {
    ASSERT_TRUE(booted);
    // Overrides the login set by the constructor; 90 + 40 would otherwise pass the 100 of level 1.
    Global::AlreadyLogin = false;
    data().set_userLv(1);
    data().set_userExp(90);
    bar->UserExpAdd(40);
    h.RunFor(2.f);
    EXPECT_FLOAT_EQ(bar->bar->fillAmount(), 0.f);
    EXPECT_EQ(data().userLv(), 1);
}

TEST_F(EGradeShowTest, ReachingLevelEightProtectsTheHomeAndTheChainSavesOnceAtItsEnd) {
    ASSERT_TRUE(booted);
    test::LoopbackServer game;
    game.SetReply("/rank_service/homeOperation", {.body = R"({"code": "0", "data": ""})"});
    game.SetReply("/rank_service/savePlayer", {.body = R"({"code": "0", "data": ""})"});
    // The address must point at the loopback server before UserExpAdd, since the level-up sends
    // its request from there.
    ServerMgr::Instance()->host = "127.0.0.1";
    ServerMgr::Instance()->port = game.port();
    data().set_userLv(7);
    data().set_userExp(LevelExp(7) - 1);
    bar->UserExpAdd(11);  // level 8 and 10 into it
    h.RunFor(1.2f);
    ASSERT_TRUE(PopupShown());
    // Waiting until no request is pending makes the zero save count below meaningful: a save
    // already sent would have arrived by now.
    ASSERT_TRUE(h.StepUntil([] { return eng::Http::pendingCount() == 0; }));
    EXPECT_EQ(game.requestCount("/rank_service/homeOperation"), 1);
    EXPECT_EQ(game.requests().front().Param("operation"), "1");
    EXPECT_EQ(ServerMgr::Instance()->homeProtectState(), 7200);
    EXPECT_EQ(game.requestCount("/rank_service/savePlayer"), 0) << "nothing is saved inside the chain";
    ClosePopup();
    ASSERT_TRUE(h.StepUntil([] { return eng::Http::pendingCount() == 0; }));
    EXPECT_EQ(game.requestCount("/rank_service/savePlayer"), 1);
    EXPECT_EQ(data().userLv(), 8);
    EXPECT_EQ(data().userExp(), 10);
}
