// A chapter 1 run left through the HUD's pause button and the pause panel's Home button.
#include <gtest/gtest.h>

#include "battle/floor/EMiniMapMgr.h"
#include "battle/run/GameMgr.h"
#include "battle_ui/hud/UIGame.h"
#include "core/app/Global.h"
#include "core/ui/BlackCurtain.h"
#include "engine/time/Time.h"
#include "player/hero/PersonController.h"
#include "support/AppFixture.h"

namespace {

class PauseHomeRunTest : public app_test::AppTest {
protected:
    PauseHomeRunTest() {
        Global::AlreadyLogin = true;
        h.Step(2);  // the hero makes its stats once the player is logged in
    }
    ~PauseHomeRunTest() override { eng::Time::set_timeScale(1.f); }

    PersonController& hero() { return *GameMgr::Instance()->player1_controller; }
    bool CurtainDown() {
        BlackCurtain* c = UIMgr::Instance()->blackBan->GetComponent<BlackCurtain>();
        return c && c->alpha() == 0.f;
    }
    // Starts chapter 1 and plays until the hero stands in the first room.
    ::testing::AssertionResult StartChapterOne() {
        GameMgr::Instance()->StartGame(1, ChapterType::Normal);
        for (int i = 0; i < 60; ++i) {
            h.RunFor(0.1f);
            EMiniMapMgr* floor = EMiniMapMgr::Instance();
            if (floor && floor->miniMapItem() && CurtainDown() && !hero().sleep())
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the hero never stood in the first room";
    }
};

TEST_F(PauseHomeRunTest, PauseThenHomeLandsOnTheMainMenu) {
    ASSERT_TRUE(StartChapterOne());
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uigame));
    hero().set_coin(120);
    const int coinsBefore = data().coin();

    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIGame/btPause"));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uipause));
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    h.RunFor(0.5f);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIPause/Box/btHome"));
    h.RunFor(1.5f);

    EXPECT_TRUE(UIObject::IsShown(panels().panel_uimain));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uigame));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uipause));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_TRUE(hero().sleep());
    EXPECT_EQ(data().coin(), coinsBefore);  // no settlement: the run's coins are not credited
    EXPECT_FALSE(UIMgr::Instance()->blackBan->GetBool("show"));
}

TEST_F(PauseHomeRunTest, APickThatOpensDuringTheReturnLeavesTheGameRunningInTheMenu) {
    ASSERT_TRUE(StartChapterOne());
    hero().set_exp(60);  // a full bar: the level-up comes 1.33 s later, its pick 0.7 s after that
    for (int i = 0; i < 200 && !UIGame::Instance()->IsInvoking("ShowUpgradeUI"); ++i) h.Step();
    ASSERT_TRUE(UIGame::Instance()->IsInvoking("ShowUpgradeUI"));
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIGame/btPause"));
    h.Step();
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIPause/Box/btHome"));
    h.RunFor(2.f);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uimain));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiingameupgrade));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

}  // namespace
