// The activity panel: the task box, task rows, the login row and its claim, the Dartfall start.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "engine/ui/RectTransform.h"
#include "menus/activity/LoginItem.h"
#include "menus/activity/TaskItem.h"
#include "menus/activity/UIActive.h"
#include "support/TextFit.h"
#include "support/UiBounds.h"
#include "support/AppFixture.h"
#include "support/ConfigRows.h"

using namespace app_test;

namespace {

using test::PutRow;

// The fixture opens the activity panel with three unfinished tasks and nothing claimed. Tests then
// change the player data or press buttons and read the widgets back. At() builds the full path
// that Click and Find need from a name inside the panel's box.
class UIActiveTest : public AppTest {
protected:
    UIActiveTest() {
        Global::AlreadyLogin = true;
        panels().panel_uilogo->SetActive(false);
        // The ids and the progress list run in parallel: entry 1 of both belongs to the task with
        // id 2, which is shown by taskItems[1].
        data().tasksId = {1, 2, 3};
        data().tasksPrograss = {0, 0, 0};
        data().taskTotalPrograss = 0;
        data().taskRewardGeted = false;
        // The data is set before the panel opens, so its first showing already starts from these
        // values.
        Open();
    }
    void Open() {
        panels().panel_uiactive->SetActive(true);
        h.Step();
    }
    UIActive& active() { return *panels().panel_uiactive->GetComponent<UIActive>(); }
    // This looks at the object's own flag and not at its parents, and an unset pointer counts as
    // hidden.
    static bool Shown(const eng::ObjectPtr<eng::GameObject>& o) { return o && o->activeSelf(); }
    std::string At(const std::string& name) { return "Global/Canvas/Panel_UIActive/Box/" + name; }
    // The canvas rect of a widget of the panel: left, bottom, right, top.
    std::array<float, 4> Bounds(const std::string& name) {
        const test::CanvasBox b = test::BoxOf(test::Harness::Find(At(name)));
        return {b.left, b.bottom, b.right, b.top};
    }
};

}  // namespace

TEST_F(UIActiveTest, TheTaskBoxOpensOnceWhenAllThreeTasksAreDone) {
    ASSERT_TRUE(booted);
    GameDataMgr& mgr = *GameDataMgr::Instance();
    // Each amount is enough to finish its task in a single call, so two calls bring the total to
    // 2/3. The labels are read without a step, so the progress has to reach the open panel at
    // once.
    mgr.DoTasks(TaskType::EquipSynth, 1);
    mgr.DoTasks(TaskType::EquipUpgrade, 3);
    EXPECT_EQ(active().textTaskTotalPrograss->text(), "2/3");
    EXPECT_TRUE(Shown(active().objBox_lock));
    EXPECT_FALSE(Shown(active().objBox_unlock));
    const int keys = data().boxKey_gold();
    // A locked box still takes the click but pays no key.
    ASSERT_TRUE(h.Click(At("btTaskBox")));
    EXPECT_EQ(data().boxKey_gold(), keys);

    mgr.DoTasks(TaskType::KillEnemy, 100);
    EXPECT_FALSE(Shown(active().objBox_lock));
    EXPECT_TRUE(Shown(active().objBox_unlock));
    ASSERT_TRUE(h.Click(At("btTaskBox")));
    EXPECT_EQ(data().boxKey_gold(), keys + 1);
    EXPECT_TRUE(data().taskRewardGeted);
    // After the claim the box shows its claimed mark together with the locked picture, while the
    // unlocked one goes away.
    EXPECT_TRUE(Shown(active().objBox_geted));
    EXPECT_TRUE(Shown(active().objBox_lock));
    EXPECT_FALSE(Shown(active().objBox_unlock));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigoodsprompt));
    panels().panel_uigoodsprompt->SetActive(false);
    // The callback is called directly, so the refusal of a second key must come from the claim's
    // own state and not from a button that can't be pressed.
    active().BtTaskBoxCallback();
    EXPECT_EQ(data().boxKey_gold(), keys + 1) << "one key a day";
}

TEST_F(UIActiveTest, TheRowsOfThePanelLieClearOfEachOther) {
    ASSERT_TRUE(booted);
    // The order matters: sideBySide compares the names in the order of this list. If Title came
    // after TextTaskTime, that allowed pair would no longer be recognised.
    const char* parts[] = {"Title", "TextTaskTime", "Task0", "Task1", "Task2", "TaskBar", "btTaskBox", "Login1",
                           "Login7", "btStart_active_dartfall", "TextTimes", "btBack"};
    // The countdown sits in the title's band on purpose, to its right.
    const auto sideBySide = [](std::string_view a, std::string_view b) {
        return (a == "Title" && b == "TextTaskTime") || (a == "TaskBar" && b == "btTaskBox");
    };
    // The inner loop starts after i, so each pair is compared once and no part is compared with
    // itself.
    for (size_t i = 0; i < std::size(parts); ++i)
        for (size_t j = i + 1; j < std::size(parts); ++j) {
            const auto a = Bounds(parts[i]), b = Bounds(parts[j]);
            // The left edge must lie before the right one, because the overlap test below assumes
            // boxes with a real width.
            ASSERT_LT(a[0], a[2]) << parts[i];
            ASSERT_LT(b[0], b[2]) << parts[j];
            // Two boxes overlap only if they do so on both axes. The comparisons are strict, so a
            // box ending at 100 and another starting at 100 just touch and pass.
            const bool overlap = a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
            if (!sideBySide(parts[i], parts[j])) {
                EXPECT_FALSE(overlap) << parts[i] << " lies over " << parts[j];
            }
        }
}

TEST_F(UIActiveTest, EachLoginDaysWordsStandClearOfItsPicture) {
    ASSERT_TRUE(booted);
    panels().panel_uiactive->SetActive(true);
    h.Step();
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        const std::string day = "Login" + std::to_string(i) + "/";
        const test::CanvasBox icon = test::BoxOf(test::Harness::Find(At(day + "Icon")));
        const test::CanvasBox cell = test::BoxOf(test::Harness::Find(At("Login" + std::to_string(i))));
        // A box without a valid extent would make the comparisons below meaningless, so the test
        // stops here in that case.
        ASSERT_TRUE(icon.valid());
        EXPECT_TRUE(icon.Inside(cell)) << icon << " in " << cell;
        // Each label has to miss the icon, stay inside the day's cell and hold its whole text. The
        // three checks are separate because a label can be well placed and still be too small for
        // its words.
        for (const char* text : {"TextDay", "TextCount"}) {
            eng::GameObject* go = test::Harness::Find(At(day + text));
            ASSERT_NE(go, nullptr);
            EXPECT_FALSE(test::BoxOf(go).Overlaps(icon)) << text;
            EXPECT_TRUE(test::BoxOf(go).Inside(cell)) << text;
            EXPECT_TRUE(test::TextFits(*go->GetComponent<eng::Text>())) << text;
        }
    }
}

TEST_F(UIActiveTest, AKillTaskStopsAtItsGoal) {
    ASSERT_TRUE(booted);
    // The row with id 2 gets a goal of 50, so the numbers below don't depend on the shipped table.
    // It belongs to the second task of the fixture's list, hence index 1 further down.
    PutRow(ConfigLoadMgr::taskConfigMgr, TaskConfig{2, 1622, "Defeat 50 enemies", 2, 50});
    GameDataMgr& mgr = *GameDataMgr::Instance();
    // 49 single kills stop one short of the goal, which shows that the finish mark does not come
    // early.
    for (int i = 0; i < 49; ++i) mgr.DoTasks(TaskType::KillEnemy, 1);
    TaskItem& row = *active().taskItems[1];
    EXPECT_EQ(row.textPrograss->text(), "49/50");
    EXPECT_FALSE(Shown(row.objFinish));
    mgr.DoTasks(TaskType::KillEnemy, 1);
    // The 51st kill must change nothing: progress stays at 50, and the finished task is counted
    // once in the total, not twice.
    mgr.DoTasks(TaskType::KillEnemy, 1);
    EXPECT_EQ(data().tasksPrograss[1], 50);
    EXPECT_EQ(row.textPrograss->text(), "50/50");
    EXPECT_TRUE(Shown(row.objFinish));
    // The label's parent is what gets hidden, so the progress display as a whole makes way for the
    // finish mark.
    EXPECT_FALSE(row.textPrograss->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(data().taskTotalPrograss, 1);
}

TEST_F(UIActiveTest, TheLoginRowShowsClaimedTodayAndLaterDays) {
    ASSERT_TRUE(booted);
    // Today is day 3 of the first week. The day numbers are written as plain fields first and the
    // claimed flag goes through its setter last, as the rows are read right after it without a
    // step.
    data().loginDay = 3;
    data().loginDay_Week = 0;
    data().set_loginRewardGeted(true);
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE(d);
        LoginItem& item = *active().loginItems[d - 1];
        // Days 1 to 3 carry the claimed mark, but only day 3 is bright and animated. Nothing can
        // be claimed, because today's reward is already taken.
        EXPECT_EQ(Shown(item.objGeted), d <= 3);
        EXPECT_EQ(Shown(item.bg_bright), d == 3);
        EXPECT_EQ(item.ani->enabled(), d == 3);
        EXPECT_FALSE(Shown(item.canGet));
        EXPECT_EQ(item.textDay->text(), eng::Format(WordTranslation::GetWord(171), d));
    }
    // Only today's unclaimed day claims, once.
    data().set_loginRewardGeted(false);
    const int diamonds = data().diamond();
    const int tickets = data().ticket();
    // Index 3 is day 4, which is still to come, so its callback must leave the claimed flag alone.
    active().loginItems[3]->OnClickCallback();
    EXPECT_FALSE(data().loginRewardGeted());
    ASSERT_TRUE(h.Click(At("Login3")));
    EXPECT_TRUE(data().loginRewardGeted());
    EXPECT_EQ(data().ticket(), tickets + 10) << "day 3 pays 10 tickets";
    EXPECT_TRUE(Shown(active().loginItems[2]->objGeted));
    // A second call on day 3 pays no further 10 tickets. The diamond count is compared as well, to
    // show that no other goods came along.
    active().loginItems[2]->OnClickCallback();
    EXPECT_EQ(data().ticket(), tickets + 10);
    EXPECT_EQ(data().diamond(), diamonds);
}

TEST_F(UIActiveTest, DiamondDaysShowTheBigPileAboveAThousand) {
    ASSERT_TRUE(booted);
    data().loginDay_Week = 0;
    // The rows hold a day, a goods id and a count. Both diamond days use goods 1002, and only the
    // count tells them apart: 1200 gets the store's pile, 500 the ordinary goods icon. Id 2001 is
    // equipment and takes its icon from that table.
    PutRow(ConfigLoadMgr::loginRewardCongigMgr, LoginRewardConfig{1, 1002, 1200});
    PutRow(ConfigLoadMgr::loginRewardCongigMgr, LoginRewardConfig{2, 1002, 500});
    PutRow(ConfigLoadMgr::loginRewardCongigMgr, LoginRewardConfig{3, 2001, 1});
    // The panel was already open when the table changed, so its items have to be filled again.
    active().EventLoginDayCallback();
    EXPECT_EQ(active().loginItems[0]->icon->sprite(), "Store/diamond_04");
    EXPECT_EQ(active().loginItems[1]->icon->sprite(), "Goods/" + std::string(ConfigLoadMgr::goodsConfigMgr.GetData(1002)->icon));
    EXPECT_EQ(active().loginItems[2]->icon->sprite(), "Equip/" + std::string(ConfigLoadMgr::equipConfigMgr.GetData(2001)->icon));
    EXPECT_EQ(active().loginItems[1]->textCount->text(), "500");
}

TEST_F(UIActiveTest, DartfallPlaysTwiceADayForFiveTicketsEach) {
    ASSERT_TRUE(booted);
    data().set_ticket(20);
    data().set_dartfall_activityTimes(2);
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        // Every start closes the panel, so it is opened afresh for the second one.
        Open();
        if (play == 0) {
            ASSERT_TRUE(h.Click(At("btStart_active_dartfall")));
        } else {
            active().BtStart_DartfallCallback();  // the run's curtain covers the screen now
        }
        EXPECT_EQ(GameMgr::Instance()->currentChapter(), UIActive::kDartfallChapter);
        EXPECT_EQ(GameMgr::Instance()->chapterType, ChapterType::Activity_Dartfall);
        EXPECT_FALSE(UIObject::IsShown(panels().panel_uiactive));
        // Five tickets go per start: 20 becomes 15 after the first and 10 after the second.
        EXPECT_EQ(data().ticket(), 15 - 5 * play);
        // The chapter is cleared so that the next check proves a new start, and so that the third
        // press can be seen to leave it at 0.
        GameMgr::Instance()->set_currentChapter(0);
    }
    EXPECT_EQ(data().dartfall_activityTimes(), 0);
    EXPECT_TRUE(active().dartfallGrey());
    EXPECT_EQ(active().text_times_dartfall->text(), eng::Format(WordTranslation::GetWord(379), 0));
    active().BtStart_DartfallCallback();
    EXPECT_EQ(data().ticket(), 10) << "a third press does nothing";
    EXPECT_EQ(GameMgr::Instance()->currentChapter(), 0);

    eng::Clock::Advance(eng::TimeSpan::FromDays(1));
    // The new day takes effect through DatCalc, which refills the two plays. The start button
    // loses its grey without the panel being opened again.
    GameDataMgr::Instance()->DatCalc();
    EXPECT_EQ(data().dartfall_activityTimes(), 2);
    EXPECT_FALSE(active().dartfallGrey());
}

TEST_F(UIActiveTest, DartfallWithFourTicketsOpensTheRefill) {
    ASSERT_TRUE(booted);
    // Four tickets are one short of the price. The press opens the refill over the panel and takes
    // neither a ticket nor a play.
    data().set_ticket(4);
    data().set_dartfall_activityTimes(2);
    ASSERT_TRUE(h.Click(At("btStart_active_dartfall")));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiticketbuy));
    EXPECT_EQ(data().ticket(), 4);
    EXPECT_EQ(data().dartfall_activityTimes(), 2);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiactive));
}

TEST_F(UIActiveTest, TheCountdownRunsToLocalMidnight) {
    ASSERT_TRUE(booted);
    // The harness clock: 9:30 UTC at +8, so 17:30 local.
    active().RefreshTaskTime();
    EXPECT_EQ(active().textTaskTime->text(), "06:30:00");
    eng::Clock::Advance(eng::TimeSpan::FromSeconds(61));
    // This time the panel's own refresh writes the text. The clock moved 61 s by Advance alone,
    // and 06:30:00 less 61 s is 06:28:59.
    h.RunFor(1.1f);
    EXPECT_EQ(active().textTaskTime->text(), "06:28:59");
}
