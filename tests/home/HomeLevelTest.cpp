// The home level: the bar that fills and levels up, the level-up panel with its reward, its
// unlocked items and its carried experience, the analytics of the level marks, and the sea
// change after a raid with its cloud.
#include <gtest/gtest.h>

#include <string>

#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/events/FreeEventListener.h"
#include "engine/codec/Text.h"
#include "engine/platform/SdkSupport.h"
#include "home/EHomeGradeShow.h"
#include "home/HomeBg.h"
#include "home/HomePageFixture.h"
#include "home/UILoadingCloud.h"
#include "home/UIUpgrade_home.h"
#include "online/SDKEventMgr.h"

namespace home_test {
namespace {

// Plays the home level bar in a booted app: a test sets level and experience in the shared game
// data, then runs simulated time until the bar has filled. A full bar raises the level, pays
// energy and opens the level-up panel, while the surplus experience waits in the bar's cache until
// the panel closes. Level-up tests therefore run in one order: set the level, wait a little over a
// second, check, close the panel. After a raid the home page can lower the level by one for a
// while, and the cloud gives it back.
class HomeLevelTest : public HomePageTest {
protected:
    HomeLevelTest() {
        eng::GameObject* go = eng::CreateUIObject("HomeGrade", &UIMgr::Instance()->transform());
        closeControl = eng::CreateUIObject("SettlementClose", &go->transform());
        _bar = go->AddComponent<EHomeGradeShow>();
        _bar->settlementClose = closeControl;
        auto* image = go->AddComponent<eng::Image>();
        image->set_type(eng::ImageType::Filled);
        image->set_fillMethod(eng::FillMethod::Horizontal);
        _bar->bar = image;
        _bar->textLv = eng::CreateUIObject("Lv", &go->transform())->AddComponent<eng::Text>();
        // The references above are wired by hand, so they must all be in place before the first
        // frame runs with the component.
        h.Step();
    }
    ~HomeLevelTest() override {
        // An ASSERT can leave the sea-change test while the type is still Home, so it is put back
        // here rather than at the end of the test.
        if (GameMgr* g = GameMgr::Instance()) g->chapterType = ChapterType::Normal;
    }

    EHomeGradeShow& bar() { return *_bar; }
    UIUpgrade_home& panel() { return *UIUpgrade_home::Instance(); }
    bool panelShown() { return UIObject::IsShown(panels().panel_uiupgradehome); }
    void SetLevel(int lv, int exp) {
        data().set_homeLv(lv);
        data().set_homeExp(exp);
        // The event goes last, so the listeners it runs read the new level and the new experience
        // together.
        GameDataMgr::eventUserExp.SendEvent();
    }
    // The close hint's second, then the tap.
    void ClosePanel() {
        // The extra 0.05 s steps past the delay; a tap before it is ignored and the panel would
        // stay open.
        h.RunFor(UIUpgrade_home::kCloseDelay + 0.05f);
        panel().BtCloseCallback();
    }
    static int Sent(int index) {
        // The service is compared too, so the same event logged under another service does not
        // raise the count.
        int n = 0;
        for (const auto& line : eng::ReadSdkEventLog())
            if (line.value("event", "") == SDKEventMgr::EventName(index) && line.value("service", "") == "social") ++n;
        return n;
    }
    // Experience that fills the bar at this level, 400 at level 9. The result is not checked for
    // null, so lv must be a configured level.
    int Requirement(int lv) { return ConfigLoadMgr::expConfigMgr.GetData(lv)->homeExp; }
    // Energy is paid for the level reached, not the one left: going from 1 to 2 pays Energy(2).
    int Energy(int lv) { return ConfigLoadMgr::expConfigMgr.GetData(lv)->energy; }

    eng::ObjectPtr<eng::GameObject> closeControl;

private:
    eng::ObjectPtr<EHomeGradeShow> _bar;
};

TEST_F(HomeLevelTest, AFullBarLevelsUpPaysTheRewardAndCarriesTheRestOnClose) {
    ASSERT_TRUE(booted);
    // Four short of full, so a gain of 8 fills the bar and leaves 4 over.
    SetLevel(1, Requirement(1) - 4);
    const int balls = data().energyBall();
    bar().HomeExpAdd(8);  // a won raid
    EXPECT_FALSE(closeControl->activeSelf()) << "the settlement's close waits for the panel";
    EXPECT_FLOAT_EQ(bar().targetAmount(), 1.f);
    h.RunFor(0.5f);
    EXPECT_EQ(data().homeLv(), 1) << "a full bar takes a second to fill";
    h.RunFor(0.6f);
    EXPECT_EQ(data().homeLv(), 2);
    // While the panel is open the experience reads 0 and the surplus of 4 sits only in expCache.
    EXPECT_EQ(data().homeExp(), 0);
    EXPECT_EQ(bar().expCache(), 4);
    EXPECT_EQ(bar().textLv->text(), "2");
    EXPECT_FLOAT_EQ(bar().bar->fillAmount(), 0.f);
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(panel().title->text(), eng::Format(WordTranslation::GetWord(592), 2));
    EXPECT_EQ(panel().lv->text(), "2");
    EXPECT_EQ(panel().rewardCount->text(), "+" + std::to_string(Energy(2)));
    EXPECT_EQ(data().energyBall(), balls + Energy(2));
    // Level 2 unlocks one item (2001): one icon under the unlocked title.
    h.Step();
    EXPECT_TRUE(panel().objUnlockGoods_title->activeSelf());
    ASSERT_EQ(panel().unlockGoodsParent->transform().childCount(), 1);
    const eng::Transform* icon = panel().unlockGoodsParent->transform().children()[0]->Find("Image_icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->gameObject().GetComponent<eng::Image>()->sprite(),
              "Image/" + std::string(ConfigLoadMgr::homeEditorConfigMgr.GetData(2001)->icon));

    // A tap within the first second does nothing.
    h.RunFor(0.5f);
    panel().BtCloseCallback();
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(panel().objClose->activeSelf());
    ClosePanel();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(data().homeExp(), 4) << "the carry comes back on close";
    EXPECT_EQ(data().homeLv(), 2);
    EXPECT_TRUE(closeControl->activeSelf());
    // Longer than a fill takes, so a second level-up set off by the returned 4 would show here.
    h.RunFor(1.5f);
    EXPECT_EQ(data().homeLv(), 2);
}

TEST_F(HomeLevelTest, NinetyNinePercentCountsAsAFullBarAndCarriesANegativeRest) {
    ASSERT_TRUE(booted);
    // The numbers below rest on this configured value: 396 / 400 is 0.99, and 396 - 400 is -4.
    ASSERT_EQ(Requirement(9), 400);
    SetLevel(9, 396);
    EXPECT_FLOAT_EQ(bar().targetAmount(), 0.99f);
    h.RunFor(1.1f);
    EXPECT_EQ(data().homeLv(), 10);
    EXPECT_EQ(bar().expCache(), -4);
    ClosePanel();
    // The negative rest is written back unclamped, so the shortfall of 4 still has to be earned at
    // level 10.
    EXPECT_EQ(data().homeExp(), -4);
    EXPECT_EQ(data().homeLv(), 10);
}

TEST_F(HomeLevelTest, ALargeGainChainsLevelUpsThroughThePanel) {
    ASSERT_TRUE(booted);
    SetLevel(1, 0);
    const int balls = data().energyBall();
    // Two full bars and 10 more: the first level-up leaves Requirement(2) + 10 in the cache, the
    // second leaves 10.
    bar().HomeExpAdd(Requirement(1) + Requirement(2) + 10);
    h.RunFor(1.1f);
    EXPECT_EQ(data().homeLv(), 2);
    EXPECT_EQ(bar().expCache(), Requirement(2) + 10);
    // No experience is added after this; the carry returned by the close is enough to fill the
    // next bar.
    ClosePanel();
    h.RunFor(1.1f);
    EXPECT_EQ(data().homeLv(), 3);
    ASSERT_TRUE(panelShown());
    ClosePanel();
    EXPECT_EQ(data().homeExp(), 10);
    EXPECT_EQ(data().energyBall(), balls + Energy(2) + Energy(3));
    // Level 7 unlocks nothing: the unlocked title hides.
    SetLevel(6, Requirement(6));
    h.RunFor(1.1f);
    EXPECT_EQ(data().homeLv(), 7);
    EXPECT_FALSE(panel().objUnlockGoods_title->activeSelf());
    // The panel is reused, so a count of zero also shows that the icon from level 2 was removed.
    EXPECT_EQ(panel().unlockGoodsParent->transform().childCount(), 0);
}

TEST_F(HomeLevelTest, TheLastLevelAndALoggedOutGameFillWithoutALevelUp) {
    ASSERT_TRUE(booted);
    // Taking the list's size as the last level relies on levels numbered from 1 without gaps.
    const int last = static_cast<int>(ConfigLoadMgr::expConfigMgr.list.size());
    SetLevel(last, Requirement(last));
    bar().HomeExpAdd(8);
    h.RunFor(1.5f);
    EXPECT_EQ(data().homeLv(), last);
    EXPECT_FLOAT_EQ(bar().bar->fillAmount(), 1.f);
    EXPECT_FALSE(panelShown());
    // At the last level the gain stays in the experience, above the requirement, instead of moving
    // to the cache.
    EXPECT_EQ(data().homeExp(), Requirement(last) + 8);

    Global::AlreadyLogin = false;
    SetLevel(3, Requirement(3));
    h.RunFor(1.5f);
    EXPECT_FLOAT_EQ(bar().bar->fillAmount(), 0.f) << "the bar does not move before login";
    EXPECT_EQ(data().homeLv(), 3);
    Global::AlreadyLogin = true;
    // No new event is sent after the login, so the bar has to pick up the waiting target by
    // itself.
    h.RunFor(1.1f);
    EXPECT_EQ(data().homeLv(), 4);
}

TEST_F(HomeLevelTest, TheLevelMarksSendTheirEventsOncePerInstall) {
    ASSERT_TRUE(booted);
    // The log may already hold such lines, so the test compares differences, not totals.
    const int e172 = Sent(172), e173 = Sent(173), e174 = Sent(174);
    // The second round drops the level back to 4 and passes levels 5, 6 and 16 again; each count
    // must still rise by just one.
    for (int round = 0; round < 2; ++round)
        for (int from : {4, 5, 15}) {
            SetLevel(from, Requirement(from));
            h.RunFor(1.1f);
            ASSERT_EQ(data().homeLv(), from + 1);
            ClosePanel();
        }
    // Events reach the log only after the send delay, so it has to pass before they are counted.
    h.RunFor(SDKEventMgr::kSendDelay + 0.1f);
    EXPECT_EQ(Sent(172), e172 + 1);
    EXPECT_EQ(Sent(173), e173 + 1);
    EXPECT_EQ(Sent(174), e174 + 1);
    EXPECT_TRUE(home().newSeaAni) << "levels 6 and 16 ask the home page for the sea change";
}

// The raid's settlement reaches a sea-change level; the return to the menu and the page
// showing happen in either order; after the cloud the level is the one the raid reached.
TEST_F(HomeLevelTest, ASeaChangeAfterARaidEndsAtTheLevelReachedInEitherOrder) {
    ASSERT_TRUE(booted);
    ListenerOwner owner;
    int userExp = 0;
    GameDataMgr::eventUserExp.AddListener(&owner, "count", [&] { ++userExp; });
    const auto cloudShown = [&] { return UIObject::IsShown(panels().panel_uiloadingcloud); };
    for (int target : {6, 16})
        for (bool pageFirst : {true, false}) {
            SCOPED_TRACE(std::to_string(target) + (pageFirst ? " page shown first" : " return first"));
            panels().panel_uimain->SetActive(false);  // in the raid
            SetLevel(target - 1, Requirement(target - 1) - 4);
            bar().HomeExpAdd(8);
            h.RunFor(1.1f);
            ASSERT_EQ(data().homeLv(), target);
            // The flag stays set until the home page acts on it after the return.
            ASSERT_TRUE(home().newSeaAni);
            ClosePanel();

            GameMgr::Instance()->chapterType = ChapterType::Home;
            GameMgr::Instance()->isHomeTest = false;
            eng::GameObject& page = home().gameObject();
            if (!pageFirst) page.SetActive(false);  // the page comes into view after the return
            Global::Instance()->ReturnMain();
            h.RunFor(1.2f);
            GameMgr::Instance()->chapterType = ChapterType::Normal;
            if (pageFirst) {
                EXPECT_TRUE(cloudShown()) << "the menu shown in the return shows the page";
            } else {
                // For target 6 the level reads 5 here, although the raid had already reached 6.
                EXPECT_EQ(data().homeLv(), target - 1) << "the old sea stays until the cloud";
                EXPECT_FALSE(cloudShown());
                page.SetActive(true);
            }
            EXPECT_FALSE(home().newSeaAni);
            // Counting restarts here, so events from SetLevel and the raid's gain are left out.
            userExp = 0;
            ASSERT_TRUE(h.StepUntil([&] { return !cloudShown(); }, 10.f));
            EXPECT_EQ(data().homeLv(), target);
            EXPECT_GE(userExp, 2) << "the switch under the cloud and the cloud's hiding";
            // The picture is checked as well as the number, since a restored level alone would not
            // prove that the sea was redrawn.
            EXPECT_EQ(home().bgs[0]->GetComponent<HomeBg>()->bg->sprite(),
                      home().bgs[0]->GetComponent<HomeBg>()->sprits[static_cast<size_t>(HomeBg::SpriteIndex(target))]);
            // A flag left set would carry a lowered level into the next pass of the loop.
            EXPECT_FALSE(home().seaLevelLowered);
        }
}

TEST_F(HomeLevelTest, TheCloudCoversUncoversAndHides) {
    ASSERT_TRUE(booted);
    data().set_homeLv(4);
    UILoadingCloud* cloud = panels().panel_uiloadingcloud->GetComponent<UILoadingCloud>();
    ASSERT_NE(cloud, nullptr);
    // Activating the panel is enough to start the cloud; nothing is called on the component.
    panels().panel_uiloadingcloud->SetActive(true);
    h.Step(2);
    EXPECT_EQ(cloud->ani->GetInteger("code"), 1);
    EXPECT_TRUE(cloud->ani->IsInState("cloud_show"));
    h.RunFor(UILoadingCloud::kCoverSeconds);
    // The code drops from 1 to 0 once the cover time is over, which moves the animator from
    // showing to hiding.
    EXPECT_EQ(cloud->ani->GetInteger("code"), 0);
    EXPECT_TRUE(cloud->ani->IsInState("cloud_hide"));
    EXPECT_EQ(data().homeLv(), 4) << "no level was taken back, so none is given";
    h.RunFor(UILoadingCloud::kUncoverSeconds + 0.1f);
    EXPECT_FALSE(panels().panel_uiloadingcloud->activeSelf());
}

}  // namespace
}  // namespace home_test
