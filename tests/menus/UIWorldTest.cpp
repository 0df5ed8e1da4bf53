// The world map: the start button and its ticket price, chapter pages and locks, the unlock
// popup, the mode switch, the floor-reward line and dot, the side buttons.
#include <filesystem>
#include <string>

#include "battle/floor/EMiniMapMgr.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/ui/UIPrompt.h"
#include "engine/codec/Text.h"
#include "engine/platform/SocialService.h"
#include "menus/HellChapterEvents.h"
#include "menus/UIMain.h"
#include "menus/UIWorld.h"
#include "support/AppFixture.h"
#include "support/TextFit.h"

using namespace app_test;

namespace {

// Tests the world map on the booted app, partly by clicks on paths under this prefix and partly by
// calling the map's callbacks. A test sets progress in the save data, lets a setter, an event or
// an explicit refresh carry it to the map, and then reads the widgets. Fields such as
// currentChapter are assigned directly, so RefreshShowChapter has to follow them. Page turns, the
// unlock clip and sharing take game time, which is why checks on their results come after RunFor.
constexpr const char* kMap = "Global/Canvas/Panel_UIMain/Pages/Content/Page2/World/";

// Booted and logged in as after a login reply: the logo screen gone, the level tutorial of a
// new player already seen.
class UIWorldTest : public AppTest {
protected:
    UIWorldTest() {
        Global::SetTeachFinish(1);
        Global::AlreadyLogin = true;
        panels().panel_uilogo->SetActive(false);
        h.RunFor(0.6f);  // the pages have turned in, the handlers are on
    }
    UIWorld& world() { return *UIWorld::Instance(); }
    static std::string At(const std::string& name) { return std::string(kMap) + name; }
    // Asks for the whole hierarchy, so an object that is active itself but sits under a hidden
    // parent counts as not shown. A null pointer does too.
    static bool Shown(const eng::ObjectPtr<eng::GameObject>& o) { return o && o->activeInHierarchy(); }
    static std::filesystem::path SaveFile() {
        return GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName;
    }
    // The menu shown again, as on a return from a run.
    void ShowMenuAgain() {
        // The menu is already up when the tests call this, so it has to go off first for the
        // second call to show it anew.
        panels().panel_uimain->SetActive(false);
        panels().panel_uimain->SetActive(true);
    }
    // Gives the index of the one active page, -1 when none is active and -2 when two or more are.
    // A page that failed to hide after a turn therefore shows up as -2 instead of passing for the
    // right page.
    int ShownPage() {
        int shown = -1;
        for (size_t i = 0; i < world().chapterMaps.size(); ++i)
            if (world().chapterMaps[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
};

}  // namespace

TEST_F(UIWorldTest, StartingChapterOneSpendsFiveTicketsAndRunsIt) {
    ASSERT_TRUE(booted);
    // Exactly the price, so the start must succeed and leave 0.
    data().set_ticket(5);
    // With the old file gone, its existence later proves that the start itself saved.
    std::filesystem::remove(SaveFile());
    ASSERT_TRUE(h.Click(At("btStart")));

    GameMgr& run = *GameMgr::Instance();
    EXPECT_EQ(run.currentChapter(), 1);
    EXPECT_EQ(run.chapterType, ChapterType::Normal);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uimain));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigame));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiticketbuy));
    EXPECT_EQ(data().ticket(), 0);
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    // A wrong value in memory makes the next check depend on the file: only Load can turn 42 back
    // into 0.
    data().set_ticket(42);
    GameDataMgr::Instance()->Load();
    EXPECT_EQ(data().ticket(), 0) << "the spent tickets were saved";
    // The first floor is built and the hero stands in its first room.
    ASSERT_TRUE(h.StepUntil([] { return EMiniMapMgr::Instance() && EMiniMapMgr::Instance()->currentLevel(); }));
}

TEST_F(UIWorldTest, FourTicketsOpenTheRefillAndStartNothing) {
    ASSERT_TRUE(booted);
    // One below the price of five, the highest count that must still be refused.
    data().set_ticket(4);
    ASSERT_TRUE(h.Click(At("btStart")));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiticketbuy));
    EXPECT_EQ(data().ticket(), 4);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uimain));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uigame));
}

TEST_F(UIWorldTest, LockedAndPlaceholderPagesDoNothingOnStart) {
    ASSERT_TRUE(booted);
    data().set_ticket(20);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_FALSE(world().btLast->activeSelf()) << "no page before chapter 1";
    EXPECT_TRUE(world().btNext->activeSelf());
    // In these tests lockState is 0 for an open chapter, 1 for a locked one and 2 while a new
    // unlock is being played.
    EXPECT_EQ(world().lockState(), 0);

    ASSERT_TRUE(h.Click(At("NextSlot/btNext")));
    EXPECT_EQ(data().currentChapter, 2);
    EXPECT_EQ(world().lockState(), 1);
    // Both pages can be active while one turns out, so ShownPage is read only after the turn. The
    // chapter number and the lock above change at once.
    h.RunFor(0.6f);
    EXPECT_EQ(ShownPage(), 1) << "the old page turned out and hid";
    ASSERT_TRUE(h.Click(At("btStart")));
    // Twenty tickets would pay for four starts, so an unchanged count shows that the lock stopped
    // the start and not a lack of tickets.
    EXPECT_EQ(data().ticket(), 20);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiticketbuy));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uimain));

    // Chapter 6 won: no page beyond 7, the placeholder cover on page 7.
    data().set_unlockChapter(6);
    data().currentChapter = 6;
    world().RefreshShowChapter();
    EXPECT_FALSE(Shown(world().none));
    EXPECT_EQ(world().lockState(), 0);
    ASSERT_TRUE(h.Click(At("NextSlot/btNext")));
    EXPECT_EQ(data().currentChapter, 7);
    EXPECT_TRUE(Shown(world().none));
    EXPECT_FALSE(world().btNext->activeSelf());
    EXPECT_EQ(world().lockState(), 1);
    ASSERT_TRUE(h.Click(At("btStart")));
    EXPECT_EQ(data().ticket(), 20);
    // Lets the turn to page 7 finish before the click that turns back.
    h.RunFor(0.6f);
    ASSERT_TRUE(h.Click(At("LastSlot/btLast")));
    EXPECT_EQ(data().currentChapter, 6);
    EXPECT_FALSE(Shown(world().none));
}

TEST_F(UIWorldTest, ANewUnlockFlipsToTheChapterPlaysTheUnlockAndShowsTheSkillsLater) {
    ASSERT_TRUE(booted);
    // A won run of chapter 1 unlocked chapter 2 and moved the map on.
    data().set_unlockChapter(2);
    data().currentChapter = 2;
    // Marks the unlock as not yet shown; the map clears it when it takes the unlock up.
    GameDataMgr::Instance()->newLock = true;
    ShowMenuAgain();
    world().RefreshShowChapter();  // the return to the menu refreshes the map once more
    EXPECT_FALSE(GameDataMgr::Instance()->newLock);
    // The state is still 2 after both refreshes although the flag is already cleared, so a
    // repeated refresh must not drop an unlock that is under way.
    EXPECT_EQ(world().lockState(), 2);
    h.Step();
    EXPECT_EQ(world().lockAni->GetInteger("state"), 2);
    EXPECT_TRUE(world().chapterMaps[1]->activeSelf());
    h.RunFor(1.3f);
    EXPECT_EQ(world().lockState(), 0) << "the unlock clip played out: no lock left on the open chapter";
    EXPECT_FALSE(world().lockAni->transform().Find("Icon")->gameObject().activeSelf());
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uigoodsprompt));
    // The goods prompt is still hidden 1.3 s after the unlock began and must be up by 1.6 s, which
    // puts its delay between the two, after the end of the clip.
    h.RunFor(0.3f);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigoodsprompt));
    EXPECT_EQ(ShownPage(), 1);
    // "State" 2 does not block the start.
    data().set_ticket(5);
    panels().panel_uigoodsprompt->SetActive(false);
    // The callback is called directly with five tickets. A drop to 0 and a run of chapter 2 show
    // that the finished unlock left the start button working.
    world().BtStartCallback();
    EXPECT_EQ(data().ticket(), 0);
    EXPECT_EQ(GameMgr::Instance()->currentChapter(), 2);
}

TEST_F(UIWorldTest, TheProgressLinesShowPassedAndCurrentChaptersOnly) {
    ASSERT_TRUE(booted);
    data().set_unlockChapter(3);
    data().set_passFloor(4);
    // The three kinds of line come from one refresh: chapters 1 and 2 passed, chapter 3 in
    // progress and 4 to 7 hidden.
    world().RefreshChapterStat();
    const int floors = ConfigLoadMgr::chapterConfigMgr.GetData(3)->length;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        eng::Text& line = *world().chapterPassMax[i];
        const bool shown = line.transform().parent()->gameObject().activeSelf();
        EXPECT_EQ(shown, i < 3);
        if (i < 2) {
            EXPECT_EQ(line.text(), WordTranslation::GetWord(698));
        } else if (i == 2) {
            // passFloor counts finished floors, so 4 passed means the player is on floor 5 and the
            // line reads 5 out of the chapter's length.
            EXPECT_EQ(line.text(), eng::Format(WordTranslation::GetWord(697), 5, floors));
        }
    }
}

TEST_F(UIWorldTest, HellModeOpensOnceNormalChapterFourIsUnlocked) {
    ASSERT_TRUE(booted);
    // One chapter short of the gate, so the click may only raise the prompt and must leave the
    // mode alone.
    data().set_unlockChapter(3);
    ShowMenuAgain();
    ASSERT_TRUE(h.Click(At("btSwitch_hell")));
    EXPECT_EQ(UIPrompt::Instance()->tip(), WordTranslation::GetWord(634));
    EXPECT_EQ(data().isHellChapter(), 0);

    data().set_unlockChapter(4);
    data().currentChapter = 4;
    // The shown chapter is refreshed before the menu reappears, so that page 4 is the one on view
    // when the mode switches.
    world().RefreshShowChapter();
    ShowMenuAgain();
    EXPECT_FALSE(world().objHellLock->activeSelf());
    ASSERT_TRUE(h.Click(At("btSwitch_hell")));
    EXPECT_EQ(data().isHellChapter(), 1);
    EXPECT_FALSE(world().btSwitch_hell->activeSelf());
    EXPECT_TRUE(world().btSwitch_normal->activeSelf());
    // The hell copy: chapter 1 unlocked, so the shown chapter 4 is locked; the page stays.
    EXPECT_EQ(data().unlockChapter(), 1);
    EXPECT_EQ(world().lockState(), 1);
    EXPECT_EQ(ShownPage(), 3);
    EXPECT_TRUE(world().chapterPassMax[0]->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(world().chapterPassMax[1]->transform().parent()->gameObject().activeSelf());
    // Going back makes chapter 4 open again, so the normal progress must have survived the switch
    // to the hell copy, where just chapter 1 was unlocked.
    ASSERT_TRUE(h.Click(At("btSwitch_normal")));
    EXPECT_EQ(data().isHellChapter(), 0);
    EXPECT_EQ(world().lockState(), 0);
}

TEST_F(UIWorldTest, TheFloorRewardLineAndDotFollowTheClaims) {
    ASSERT_TRUE(booted);
    const auto& rows = ConfigLoadMgr::levelRewardConfigMgr.list;
    ASSERT_GE(rows.size(), 3u);
    struct Case {
        int claimed, unlock, floor;
        int lineId;
        bool dot;
    };
    // A reward id holds the chapter in its thousands and the floor in the rest; 2010 would be
    // chapter 2, floor 10. The cases take that apart to stand exactly on a reward's floor or one
    // floor before it.
    const Case cases[] = {
        {0, 1, 0, rows[0].id, false},                                   // nothing reached yet
        {0, rows[0].id / 1000, rows[0].id % 1000, rows[0].id, true},    // first reached
        {rows[0].id, rows[1].id / 1000, rows[1].id % 1000 - 1, rows[1].id, false},
        {rows[0].id, rows[1].id / 1000, rows[1].id % 1000, rows[1].id, true},
        {rows.back().id, 6, 99, rows.back().id, false},                 // all claimed
        {1234, 6, 99, 0, false},                                         // matches no row
    };
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message. The last case gives 1234 *
        // 100000 + 6 * 1000 + 99 = 123406099.
        SCOPED_TRACE(c.claimed * 100000 + c.unlock * 1000 + c.floor);
        data().set_unlockChapter(c.unlock);
        data().set_passFloor(c.floor);
        // Comes after the unlock and the floor, so the event it raises finds all three values of
        // the case in place.
        data().set_passFloorReward_geted(c.claimed);  // raises eventPassFloor
        // A lineId of 0 marks the case without a matching row, where the text is left unchecked
        // and just the dot must be off.
        if (c.lineId != 0) {
            EXPECT_EQ(world().text_passLevelReward->text(),
                      eng::Format(WordTranslation::GetWord(153), c.lineId / 1000, c.lineId % 1000));
        }
        EXPECT_EQ(world().levelRewardTip->activeSelf(), c.dot);
    }
}

TEST_F(UIWorldTest, SideButtonsFollowTheirEvents) {
    ASSERT_TRUE(booted);
    auto parentShown = [](const eng::ObjectPtr<eng::GameObject>& bt) {
        return bt->transform().parent()->gameObject().activeSelf();
    };
    data().set_userLv(3);
    // The level is set on its own here and the event sent by hand, since the button's visibility
    // is refreshed from eventUserExp. Level 3 is the last one that hides it.
    GameDataMgr::eventUserExp.SendEvent();
    EXPECT_FALSE(parentShown(world().btActivity));
    data().set_userLv(4);
    GameDataMgr::eventUserExp.SendEvent();
    EXPECT_TRUE(parentShown(world().btActivity));
    ASSERT_TRUE(h.Click(At("ActivitySlot/btActivity")));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiactive));

    // From here on no event is sent by hand: the setters alone have to bring the map up to date.
    data().set_gift_geted(true);
    EXPECT_FALSE(parentShown(world().btGift));
    data().set_sharePrize(false);
    EXPECT_FALSE(world().objSharePrizeTip->activeSelf());
    EXPECT_TRUE(parentShown(world().btOffline));

    // With the login reward taken and no activity times left, nothing keeps the dot on. A single
    // remaining time is enough to bring it back.
    data().set_dartfall_activityTimes(0);
    data().set_loginRewardGeted(true);
    EXPECT_FALSE(world().activeTip->activeSelf());
    data().set_dartfall_activityTimes(1);
    EXPECT_TRUE(world().activeTip->activeSelf());
}

TEST_F(UIWorldTest, TheHellComponentsFollowTheMode) {
    ASSERT_TRUE(booted);
    std::string path(kMap);
    // The prefix ends in a slash for joining names, which has to go before the path can name the
    // map object itself.
    path.pop_back();
    eng::Transform& map = test::Harness::Find(path)->transform();
    auto* heading = map.Find("Mode")->gameObject().GetComponent<eng::Text>();
    auto* tint = map.Find("Chapters/HellTint")->gameObject().GetComponent<eng::Image>();
    // Two pictures that swap sprites by mode, one without a normal sprite.
    eng::GameObject* a = eng::CreateUIObject("SwapA", &map);
    auto* swapA = a->AddComponent<ImageHellChapterEvent>();
    swapA->imageCom = a->AddComponent<eng::Image>();
    swapA->sprite_normal = "Image/normal";
    swapA->sprite_hell = "Image/hell";
    eng::GameObject* b = eng::CreateUIObject("SwapB", &map);
    auto* swapB = b->AddComponent<ImageHellChapterEvent>();
    swapB->imageCom = b->AddComponent<eng::Image>();
    swapB->sprite_hell = "Image/hell";
    // Pictures and sprites are assigned before this first frame, so the components already have
    // them when they apply the current mode.
    h.Step();
    EXPECT_EQ(heading->text(), WordTranslation::GetWord(2302));
    EXPECT_FALSE(tint->enabled());
    EXPECT_EQ(swapA->imageCom->sprite(), "Image/normal");
    EXPECT_FALSE(swapB->imageCom->enabled());
    data().set_isHellChapter(1);
    EXPECT_EQ(heading->text(), WordTranslation::GetWord(2303));
    EXPECT_TRUE(tint->enabled());
    EXPECT_EQ(swapA->imageCom->sprite(), "Image/hell");
    // The picture without a normal sprite was switched off in normal mode and stays off in hell
    // mode, even though it has a hell sprite.
    EXPECT_FALSE(swapB->imageCom->enabled());
    data().set_isHellChapter(0);
}

TEST_F(UIWorldTest, SharingPaysTodaysPrizeOnce) {
    ASSERT_TRUE(booted);
    data().set_sharePrize(true);
    EXPECT_TRUE(world().objSharePrizeTip->activeSelf());
    const int diamonds = data().diamond();
    ASSERT_TRUE(h.Click(At("btShare")));
    // The prize is not paid within the click; the share's result needs some game time to arrive.
    h.RunFor(1.f);
    EXPECT_EQ(data().diamond(), diamonds + 10);
    EXPECT_FALSE(data().sharePrize());
    EXPECT_FALSE(world().objSharePrizeTip->activeSelf());
    panels().panel_uigoodsprompt->SetActive(false);
    world().BtShareCallback();
    h.RunFor(1.f);
    EXPECT_EQ(data().diamond(), diamonds + 10) << "one prize a day";
    eng::SocialService::Get().shareResult.cancelled = true;
    // The prize is made available again, so the cancelled result is the one thing left that can
    // prevent payment. The flag must also survive, leaving the prize for a later share.
    data().set_sharePrize(true);
    world().BtShareCallback();
    h.RunFor(1.f);
    EXPECT_EQ(data().diamond(), diamonds + 10) << "a cancelled share pays nothing";
    EXPECT_TRUE(data().sharePrize());
}

TEST_F(UIWorldTest, EveryLabelOfTheMapFitsItsRect) {
    ASSERT_TRUE(booted);
    // The floor line of the table's last reward, as long as that line gets.
    ASSERT_NE(world().text_passLevelReward, nullptr);
    ASSERT_FALSE(ConfigLoadMgr::levelRewardConfigMgr.list.empty());
    const int last = ConfigLoadMgr::levelRewardConfigMgr.list.back().id;
    // The text is set directly, so the fit is measured on this line whatever the player's progress
    // would show.
    world().text_passLevelReward->set_text(eng::Format(WordTranslation::GetWord(153), last / 1000, last % 1000));
    eng::GameObject* map = test::Harness::Find("Global/Canvas/Panel_UIMain/Pages/Content/Page2/World");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(test::TextsFit(*map)) << "the map";
}
