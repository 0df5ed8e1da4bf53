// The main menu: pages, tabs, arrows and bars, the store jump, the tutorial check.
#include <string>

#include "core/app/Global.h"
#include "engine/platform/PlayerPrefs.h"
#include "menus/UIMain.h"
#include "menus/UITeach.h"
#include "menus/UIWorld.h"
#include "online/pvp/PvpMgr.h"
#include "support/AppFixture.h"

using namespace app_test;

namespace {

constexpr const char* kMenu = "Global/Canvas/Panel_UIMain/";

// The fixture works on the one live menu, whose five pages run from 0 on the left to 4 on the
// right, with the world map at 2. Tests press the tabs, or hide and show the menu, which starts
// the tutorial check again.
class UIMainTest : public AppTest {
protected:
    UIMain& menu() { return *UIMain::Instance(); }
    // Unlike a check of the object's own flag, this also takes its parents into account:
    // everything in a hidden menu counts as hidden.
    bool Shown(const eng::ObjectPtr<eng::GameObject>& o) { return o && o->activeInHierarchy(); }
    // A failed ASSERT in a helper leaves only the helper, so the calling test would carry on with
    // the old page.
    void Tab(const char* name) { ASSERT_TRUE(h.Click(std::string(kMenu) + "DownBanner/" + name)); }
    // Lets the logo screen go, as a login would, so the tutorial check goes on.
    void PassLogo() { panels().panel_uilogo->SetActive(false); }
};

}  // namespace

TEST_F(UIMainTest, TheWorldMapShowsFirstAndEachTabGoesToItsPage) {
    ASSERT_TRUE(booted);
    EXPECT_EQ(menu().pageControl->targetPage(), 2);
    h.RunFor(0.2f);
    EXPECT_EQ(menu().state(), 2);
    struct Case {
        const char* tab;
        int page;
        bool arrowLeft, arrowRight, upBorder;
    };
    // The left arrow is missing on the first page and the right one on the last, while the upper
    // border shows only on pages 0 to 2. The map comes last because the check after the loop needs
    // it to be the page shown.
    const Case cases[] = {
        {"btBox", 0, false, true, true},    {"btRole", 1, true, true, true}, {"btUpgrade", 3, true, true, false},
        {"btActivity", 4, true, false, false}, {"btMap", 2, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Tab(c.tab);
        // The state and the target page change with the press itself. The page control needs time
        // to scroll there, so its current page is compared only after a second.
        EXPECT_EQ(menu().state(), c.page);
        EXPECT_EQ(menu().pageControl->targetPage(), c.page);
        EXPECT_EQ(Shown(menu().arrow01), c.arrowLeft);
        EXPECT_EQ(Shown(menu().arrow02), c.arrowRight);
        EXPECT_EQ(Shown(menu().upBorder), c.upBorder);
        h.RunFor(1.f);
        EXPECT_EQ(menu().pageControl->currentPage(), c.page);
    }
    // The tab of the page shown does nothing: the arrows stay as they are.
    menu().arrow01->SetActive(false);
    Tab("btMap");
    EXPECT_FALSE(Shown(menu().arrow01));
}

TEST_F(UIMainTest, TheCoinCounterJumpsDownTheStoreList) {
    ASSERT_TRUE(booted);
    h.RunFor(0.5f);
    ASSERT_TRUE(h.Click(std::string(kMenu) + "UpBanner/Coin"));
    EXPECT_EQ(menu().state(), 0);
    EXPECT_EQ(menu().pageControl->targetPage(), 0);
    // From the map, whatever the order of the page event and the jump, the list ends at 2100.
    Tab("btMap");
    menu().JumpToIAP();
    EXPECT_EQ(menu().pageControl->targetPage(), 0);
    // The position is read right after the jump, with no step in between, so the list has to be
    // moved at once.
    EXPECT_EQ(menu().childScrolls[0]->content->anchoredPosition().y, UIMain::kStoreJumpY);
}

TEST_F(UIMainTest, ShowingOnAHomePageKeepsTheTopBarHidden) {
    ASSERT_TRUE(booted);
    Tab("btUpgrade");
    panels().panel_uimain->SetActive(false);
    // Here the whole panel is off, so this holds for any page. The check that counts is the next
    // one, after showing: the menu must not bring the top bar back on page 3, while the lower bar
    // returns.
    EXPECT_FALSE(Shown(menu().objUpBanner));
    panels().panel_uimain->SetActive(true);
    EXPECT_FALSE(Shown(menu().objUpBanner));
    EXPECT_TRUE(Shown(menu().objDownBanner));
}

TEST_F(UIMainTest, TheSeasonEndOpensOnlyForTheSeasonAfterTheLastOne) {
    ASSERT_TRUE(booted);
    const int season = PvpMgr::Instance()->currentSeason();
    // With season 1 the case of the previous season would be 0 and contradict the first case,
    // which expects nothing to open.
    ASSERT_GT(season, 1);
    struct Case {
        int lastSeason;
        bool opens;
    };
    for (const Case c : {Case{0, false}, Case{season - 1, true}, Case{season - 2, false}, Case{season, false}}) {
        SCOPED_TRACE(c.lastSeason);
        panels().panel_uiseasonend->SetActive(false);
        data().lastSeason = c.lastSeason;
        // The page event is sent directly, as if the player had arrived at the activity page. The
        // season panel is closed before each case, so its state comes from this call alone.
        menu().OnScrollChanged(4);
        EXPECT_EQ(UIObject::IsShown(panels().panel_uiseasonend), c.opens);
    }
}

TEST_F(UIMainTest, TheLevelTutorialOpensOnceAfterTheLogoAndLiftsItsButton) {
    ASSERT_TRUE(booted);
    data().set_userLv(3);
    h.RunFor(1.f);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiteach)) << "waits for the logo screen";
    PassLogo();
    h.RunFor(0.2f);
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uiteach));
    EXPECT_EQ(UITeach::Instance()->wordIdCache, 491);
    // The tutorial is marked as finished when it opens, not when it is tapped away.
    EXPECT_TRUE(Global::GetTeachFinish(3));
    eng::GameObject* tab = menu().btRole.get();
    eng::Transform* bar = &menu().objDownBanner->transform();
    const eng::Vector3 place(-212.f, 0.f, 0.f);  // second in the tab bar
    // The button is moved out of the tab bar and under the tutorial panel while it waits for the
    // tap. This is why the click below uses a path through Panel_UITeach.
    EXPECT_EQ(tab->transform().parent(), &UITeach::Instance()->transform());

    UITeach::Instance()->SelfClickCallback();  // the dark area: the button must be tapped
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiteach));
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UITeach/btRole"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiteach));
    // Its old parent and position must both be restored, or the tab bar would be left with a
    // button out of place.
    EXPECT_EQ(tab->transform().parent(), bar);
    EXPECT_EQ(tab->transform().localPosition(), place);
    EXPECT_EQ(menu().state(), 1) << "the button did its own job too";

    // Shown again at the same level: nothing.
    panels().panel_uimain->SetActive(false);
    panels().panel_uimain->SetActive(true);
    h.RunFor(1.f);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiteach));
}

TEST_F(UIMainTest, TheFirstLevelTutorialPointsAtTheStartButtonOnce) {
    ASSERT_TRUE(booted);
    PassLogo();
    h.RunFor(0.7f);
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uiteach));
    EXPECT_EQ(UITeach::Instance()->wordIdCache, 511);
    ASSERT_NE(UITeach::Instance()->liftedButton(), nullptr);
    // Without a level set by the test, the tutorial lifts the map's start button instead of a tab.
    EXPECT_EQ(UITeach::Instance()->liftedButton(), UIWorld::Instance()->btStart.get());
    UITeach::Instance()->SelfClickCallback();  // the dark area does nothing
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiteach));
}

TEST_F(UIMainTest, TwoLostRunsGiveAHintBySeedButNotOverALevelTutorial) {
    ASSERT_TRUE(booted);
    PassLogo();
    data().set_userLv(6);  // no tutorial at level 6
    data().faillTimes = 2;
    // The seed makes the draw repeatable, but the test accepts either hint. What must match is the
    // page: hint 507 goes with page 1 and 508 with page 2.
    h.SetSeed(7);
    panels().panel_uimain->SetActive(false);
    panels().panel_uimain->SetActive(true);
    h.RunFor(0.7f);
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uiteachprompt));
    const int hint = UITeachPrompt::Instance()->wordIdCache;
    EXPECT_TRUE(hint == 507 || hint == 508);
    EXPECT_EQ(menu().pageControl->targetPage(), hint == 507 ? 1 : 2);
    // Giving the hint uses up the lost runs, so the count starts again from 0.
    EXPECT_EQ(data().faillTimes, 0);
    UITeachPrompt::Instance()->SelfClickCallback();
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiteachprompt));

    // With a level tutorial open the hint waits for a later showing.
    data().set_userLv(2);
    // Without the stored mark the tutorial of level 2 counts as not yet seen, so it opens and
    // competes with the hint.
    eng::PlayerPrefs::DeleteKey("LvTeach2");
    data().faillTimes = 3;
    panels().panel_uimain->SetActive(false);
    panels().panel_uimain->SetActive(true);
    h.RunFor(0.7f);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiteach));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiteachprompt));
    // The three lost runs are kept, which is what lets the hint appear at a later showing.
    EXPECT_EQ(data().faillTimes, 3);
}

TEST_F(UIMainTest, HidingTheMenuStopsTheCheck) {
    ASSERT_TRUE(booted);
    PassLogo();
    data().set_userLv(3);
    panels().panel_uimain->SetActive(false);
    panels().panel_uimain->SetActive(true);
    // 0.3 s is meant to fall inside the check's wait, before the tutorial opens. Hiding the menu
    // then has to end the check for good, and level 3 must not be marked as finished, or its
    // tutorial would never be seen.
    h.RunFor(0.3f);
    panels().panel_uimain->SetActive(false);
    h.RunFor(1.f);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiteach));
    EXPECT_FALSE(Global::GetTeachFinish(3));
}
