// The store tab: paid boxes with keys and diamonds, the free boxes and their countdowns, the red
// dot, and the whole road from the tab to a saved piece.
#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/ui/UIPrompt.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "menus/UIMain.h"
#include "StoreTestSupport.h"
#include "support/TextFit.h"

using namespace store_test;

namespace {

// The tests write keys, diamonds and free times straight into the player record, then drive the
// store by its callbacks or by clicks on the scene. FreeIn only changes the record, so a test
// calls RefreshTimes or CheckTip, or lets the per-second refresh run, before it looks at the page.
class UIStoreTest : public StoreTest {
protected:
    // False for a missing object as well as for a hidden one.
    bool Active(const eng::ObjectPtr<eng::GameObject>& o) { return o && o->activeSelf(); }
    // The three free times, that far from now.
    void FreeIn(double skinHours, double goldHours, double obsidianHours) {
        // One reading of the clock serves all three times. Negative hours put a time in the past,
        // which makes that box free.
        const eng::DateTime now = eng::Clock::Now();
        data().freeTime_skinBox = now.AddHours(skinHours);
        data().freeTime_gold = now.AddHours(goldHours);
        data().freeTime_obsidian = now.AddHours(obsidianHours);
    }
    // Builds the expected label from the store's own format word, so it follows the word table and
    // does not fix a wording here.
    std::string Countdown(int days, int hours, int minutes) {
        return eng::Format(WordTranslation::GetWord(UIStore::kWord124), days, hours, minutes);
    }
};

}  // namespace

TEST_F(UIStoreTest, PaidBoxesSpendAKeyBeforeDiamondsAndTheTenDrawOnlyDiamonds) {
    ASSERT_TRUE(booted);
    enum Button { Gold, Obsidian, Ten };
    // A single box costs 60 or 300 diamonds and the ten draws 2600. With a key the diamonds stay
    // at 10000; with none, 301 leaves 1. Both 59 and 2599 are one short: nothing is taken and the
    // lack prompt shows.
    struct Case {
        const char* what;
        Button button;
        int keys, diamonds;
        int keysAfter, diamondsAfter, piecesGained;
        bool lackPrompt;
    };
    const Case cases[] = {
        {"gold key with many diamonds", Gold, 1, 10000, 0, 10000, 1, false},
        {"gold by diamonds", Gold, 0, 60, 0, 0, 1, false},
        {"gold without enough", Gold, 0, 59, 0, 59, 0, true},
        {"obsidian key", Obsidian, 2, 0, 1, 0, 1, false},
        {"obsidian by diamonds", Obsidian, 0, 301, 0, 1, 1, false},
        {"ten draws one short", Ten, 5, 2599, 5, 2599, 0, true},
        {"ten draws never take keys", Ten, 5, 2600, 5, 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool gold = c.button == Gold;
        // The case's keys go to the kind of box under test and the other kind gets 0, so a box
        // that reached for the wrong key would fail its case.
        data().set_boxKey_gold(gold ? c.keys : 0);
        data().set_boxKey_obsidian(gold ? 0 : c.keys);
        data().set_diamond(c.diamonds);
        // Both panels are closed before each case, so what is shown afterwards comes from this
        // case alone.
        UIPrompt::Instance()->Hide();
        panels().panel_uiboxopen->SetActive(false);
        const int before = pieces();
        switch (c.button) {
            case Gold: store().BtOpenGoldBox(); break;
            case Obsidian: store().BtOpenObsidianBox(); break;
            case Ten: store().BtOpenObsidianBox10(); break;
        }
        EXPECT_EQ(gold ? data().boxKey_gold() : data().boxKey_obsidian(), c.keysAfter);
        EXPECT_EQ(data().diamond(), c.diamondsAfter);
        EXPECT_EQ(pieces(), before + c.piecesGained);
        // Exactly one of the two panels appears: the box after a payment, the prompt after a
        // refusal.
        EXPECT_EQ(UIObject::IsShown(panels().panel_uiboxopen), !c.lackPrompt);
        EXPECT_EQ(UIObject::IsShown(panels().panel_uiprompt), c.lackPrompt);
    }
    // Checked once after the loop, because the marks stay set from the first successful opening
    // onwards.
    for (int once : {43, 44, 45}) EXPECT_TRUE(SentOnce(once)) << once;
}

TEST_F(UIStoreTest, PriceLabelsFollowTheKeys) {
    ASSERT_TRUE(booted);
    struct Case {
        int keys;
        std::string gold, obsidian;
    };
    // With 3 keys the label reads one needed out of three held. A negative count is treated like
    // none and shows the diamond price.
    for (const Case& c : {Case{0, "x60", "x300"}, Case{3, "x1/3", "x1/3"}, Case{-1, "x60", "x300"}}) {
        SCOPED_TRACE(c.keys);
        // Nothing is refreshed by hand after the setters; changing the key count has to update
        // labels and icons by itself.
        data().set_boxKey_gold(c.keys);
        data().set_boxKey_obsidian(c.keys);
        EXPECT_EQ(store().text_price_gold->text(), c.gold);
        EXPECT_EQ(store().text_price_obsidian->text(), c.obsidian);
        EXPECT_EQ(Active(store().icon_key_gold), c.keys > 0);
        EXPECT_EQ(Active(store().icon_diamond_gold), c.keys <= 0);
        EXPECT_EQ(Active(store().icon_key_obsidian), c.keys > 0);
        EXPECT_EQ(Active(store().icon_diamond_obsidian), c.keys <= 0);
    }
    EXPECT_EQ(store().text_price_obsidian10->text(), "x2600");
    // A key spent on a gold box turns the label back to diamonds.
    data().set_boxKey_gold(1);
    data().set_diamond(10000);
    // The last key pays and the count falls to 0, so the label goes back to the diamond price
    // although plenty of diamonds were at hand.
    store().BtOpenGoldBox();
    EXPECT_EQ(store().text_price_gold->text(), "x60");
    EXPECT_TRUE(Active(store().icon_diamond_gold));
    EXPECT_FALSE(Active(store().icon_key_gold));
}

TEST_F(UIStoreTest, ASkinBoxVideoTakesFourHoursOff) {
    ASSERT_TRUE(booted);
    ShowStore();
    Video(eng::RewardedVideoOutcome::Watched);
    // Three hours less four is an hour ago, so the box is free and the countdown is empty. Six
    // less four leaves two hours, shown as 02, 00, 00.
    struct Case {
        double hoursLeft;
        bool freeAfter;
        std::string label;
    };
    const Case cases[] = {
        {3.0, true, ""},
        {6.0, false, WordTranslation::GetWord(UIStore::kWord425) + " " +
                         eng::Format(WordTranslation::GetWord(UIStore::kWord441), "02", "00", "00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hoursLeft);
        // The gold and obsidian times are put far ahead, so only the skin box can change in this
        // test.
        FreeIn(c.hoursLeft, 30, 80);
        store().RefreshTimes();
        ASSERT_TRUE(Active(store().removeTime_skinBox));
        EXPECT_TRUE(test::TextsFit(*store().removeTime_skinBox));
        ASSERT_TRUE(h.Click(std::string(kStorePath) + "SkinBox/removeTime_skinBox"));
        h.RunFor(0.5f);
        // The exact match, like the full two hours in the label, needs Now() to stand still while
        // frames run. The 0.5 s only has to outlast the video's 0.2 s delay.
        EXPECT_EQ(data().freeTime_skinBox, eng::Clock::Now().AddHours(c.hoursLeft - 4));
        h.RunFor(1.f);  // the next one-second refresh
        EXPECT_EQ(Active(store().free_skinBox), c.freeAfter);
        EXPECT_EQ(Active(store().removeTime_skinBox), !c.freeAfter);
        EXPECT_EQ(store().text_time_skinbox->text(), c.label);
    }
    EXPECT_TRUE(SentOnce(103));
    // A video not watched to the end changes nothing.
    Video(eng::RewardedVideoOutcome::Skipped);
    FreeIn(5, 30, 80);
    const eng::DateTime skin = data().freeTime_skinBox;
    // Calls the button's callback directly; a skipped video must leave the time exactly as it was.
    store().BtSkinBoxRemoveTimeCallback();
    h.RunFor(0.5f);
    EXPECT_EQ(data().freeTime_skinBox, skin);
}

TEST_F(UIStoreTest, AFreeGoldBoxTakenAtElevenPmIsOfferedAgainAtElevenPmNextDay) {
    ASSERT_TRUE(booted);
    h.SetClock(eng::DateTime(2026, 3, 2, 15, 0, 0, eng::DateTimeKind::Utc));  // 23:00 local
    // Guards the assumption behind the dates: 15:00 UTC is 23:00 only with a local offset of eight
    // hours. In another zone the midnight part would prove nothing.
    ASSERT_EQ(eng::Clock::Now().Hour(), 23);
    // The gold box has been free since 22:00, an hour before it is taken. The next one must count
    // from the taking and not from that earlier time.
    FreeIn(1, -1, 80);
    store().RefreshTimes();
    ASSERT_TRUE(Active(store().free_gold));
    const int before = pieces();
    // Stands in for a video watched to the end, without playing one.
    store().GoldBoxVideoCallback(true);
    EXPECT_EQ(pieces(), before + 1);
    EXPECT_FALSE(Active(store().free_gold)) << "hidden at once";
    EXPECT_TRUE(SentOnce(99));
    store().RefreshTimes();
    // A full day counted from 23:00, so the label starts at 1 day, 0 hours, 0 minutes.
    EXPECT_EQ(store().text_free_gold->text(), Countdown(1, 0, 0));
    // Past midnight the daily reset runs; the free time stays where it was.
    eng::Clock::Advance(eng::TimeSpan::FromHours(2));
    // It is 01:00 on the next day here. The 21 hours 59 minutes that follow lead to 22:59, one
    // minute before the box is due, so a daily reset that moved the free time would show in the
    // countdown.
    GameDataMgr::Instance()->DatCalc();
    eng::Clock::Advance(eng::TimeSpan::FromMinutes(21 * 60 + 59));
    store().RefreshTimes();
    EXPECT_FALSE(Active(store().free_gold));
    EXPECT_EQ(store().text_free_gold->text(), Countdown(0, 0, 1));
    eng::Clock::Advance(eng::TimeSpan::FromMinutes(1));
    store().RefreshTimes();
    EXPECT_TRUE(Active(store().free_gold));
    EXPECT_EQ(store().text_free_gold->text(), "");
    EXPECT_EQ(eng::Clock::Now().Hour(), 23);
}

TEST_F(UIStoreTest, ANewRecordOffersTheFreeBoxesAfterSixHoursOneDayAndThreeDays) {
    ASSERT_TRUE(booted);
    // Replaces the record with a fresh one, whose free times start from the clock at this moment.
    // The start time is read right after it, and the clock must not move in between for the exact
    // limits to hold.
    data() = GameData();
    struct Case {
        double hours;
        bool skin, gold, obsidian;
    };
    // Each limit is tried just before and exactly on it: 5.99 and 6, 23.99 and 24, 71.99 and 72. A
    // time that has just been reached already counts as free.
    const Case cases[] = {
        {0, false, false, false},     {5.99, false, false, false}, {6, true, false, false},
        {23.99, true, false, false},  {24, true, true, false},     {71.99, true, true, false},
        {72, true, true, true},
    };
    const eng::DateTime created = eng::Clock::Now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        // SetClock is given UTC while the start time is local, hence the conversion. Every case is
        // measured from the start, so the hours do not add up over the loop.
        h.SetClock(created.AddHours(c.hours).ToUniversalTime());
        store().RefreshTimes();
        EXPECT_EQ(Active(store().free_skinBox), c.skin);
        EXPECT_EQ(Active(store().free_gold), c.gold);
        EXPECT_EQ(Active(store().free_obsidian), c.obsidian);
    }
}

TEST_F(UIStoreTest, TheRedDotShowsForAKeyOrAnyFreeTimeThatHasCome) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        int goldKeys, obsidianKeys;
        double skin, gold, obsidian;
        bool dot;
    };
    // After the first row, each case has a single cause for the dot, so a cause that was left out
    // cannot hide behind another. The obsidian row uses 0 hours: a time equal to now has come.
    const Case cases[] = {
        {"nothing yet", 0, 0, 1, 1, 1, false},
        {"obsidian time alone", 0, 0, 1, 1, 0, true},
        {"gold time", 0, 0, 1, -1, 1, true},
        {"skin time", 0, 0, -0.5, 1, 1, true},
        {"a gold key", 1, 0, 1, 1, 1, true},
        {"an obsidian key", 0, 2, 1, 1, 1, true},
    };
    UIMain& menu = *UIMain::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().set_boxKey_gold(c.goldKeys);
        data().set_boxKey_obsidian(c.obsidianKeys);
        FreeIn(c.skin, c.gold, c.obsidian);
        store().CheckTip();
        EXPECT_EQ(menu.tip_openBox->activeSelf(), c.dot);
    }
    // The per-second refresh keeps it up to date while the store is shown.
    FreeIn(1, 1, 0);
    h.RunFor(1.1f);
    EXPECT_TRUE(menu.tip_openBox->activeSelf());
}

TEST_F(UIStoreTest, ADoubleTapOnTheFreeSkinBoxOpensOneBox) {
    ASSERT_TRUE(booted);
    // Only the skin box is free; the other two are far off.
    FreeIn(-1, 30, 80);
    ShowStore();
    ASSERT_TRUE(Active(store().free_skinBox));
    // Chips and pieces are both counted, because the free skin box can give either.
    const int chips = data().skinChips(), before = pieces();
    ASSERT_TRUE(h.Click(std::string(kStorePath) + "SkinBox/free_skinBox"));
    EXPECT_FALSE(Active(store().free_skinBox)) << "hidden at once";
    store().BtFreeSkinBoxCallback();  // the second tap, however it arrives
    const int gainedChips = data().skinChips() - chips, gainedPieces = pieces() - before;
    // The draw is left random, so two results are accepted: one to three chips and no piece, or
    // one piece and no chips. Getting both kinds, or two pieces, means that the second tap opened
    // a box too.
    EXPECT_TRUE((gainedChips >= 1 && gainedChips <= 3 && gainedPieces == 0) || (gainedChips == 0 && gainedPieces == 1))
        << gainedChips << " chips, " << gainedPieces << " pieces";
    // The next free box is six hours from the tap, not from the time an hour ago when this one
    // became free.
    EXPECT_EQ(data().freeTime_skinBox, eng::Clock::Now().AddHours(6));
    EXPECT_TRUE(SentOnce(40));
}

TEST_F(UIStoreTest, NothingIsPaidOrMovedWhenTheBoxDrawsNothing) {
    ASSERT_TRUE(booted);
    // Empty pools leave every box with nothing to draw.
    box().BuildPools({});
    // One gold key, no obsidian key and many diamonds bring each paid button to a different
    // payment: a key, the single price and the ten-draw price. None of them fails for lack of
    // funds.
    data().set_boxKey_gold(1);
    data().set_boxKey_obsidian(0);
    data().set_diamond(5000);
    // All three free times have come, so the free callbacks cannot be refused for being early.
    FreeIn(-1, -1, -1);
    const eng::DateTime skin = data().freeTime_skinBox, gold = data().freeTime_gold,
                        obsidian = data().freeTime_obsidian;
    store().BtOpenGoldBox();
    store().BtOpenObsidianBox();
    store().BtOpenObsidianBox10();
    store().BtFreeSkinBoxCallback();
    store().GoldBoxVideoCallback(true);
    store().ObsidianBoxVideoCallback(true);
    // Nothing may be charged, moved or reported for an empty draw, so a box has to know that it
    // has something to give before it takes the payment or sets the next free time.
    EXPECT_EQ(data().boxKey_gold(), 1);
    EXPECT_EQ(data().diamond(), 5000);
    EXPECT_EQ(data().freeTime_skinBox, skin);
    EXPECT_EQ(data().freeTime_gold, gold);
    EXPECT_EQ(data().freeTime_obsidian, obsidian);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiboxopen));
    EXPECT_FALSE(SentOnce(43));
    EXPECT_FALSE(SentOnce(99));
}

TEST_F(UIStoreTest, TheTipButtonOpensTheBoxInfo) {
    ASSERT_TRUE(booted);
    ShowStore();
    ASSERT_TRUE(h.Click(std::string(kStorePath) + "ObsidianBox/btTip"));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiboxintro));
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIBoxIntro/Box/btClose"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiboxintro));
}

// The whole road: the store tab, a gold box for a key, the reveal, leaving; the piece is owned
// and in the save file.
TEST_F(UIStoreTest, AGoldBoxOpenedFromTheTabIsSavedOnLeaving) {
    ASSERT_TRUE(booted);
    ShowStore();
    data().set_boxKey_gold(1);
    // Without diamonds only the key can pay for the box.
    data().set_diamond(0);
    const int before = pieces();
    ASSERT_TRUE(h.Click(std::string(kStorePath) + "GoldBox/openBox_gold"));
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uiboxopen));
    EXPECT_EQ(data().boxKey_gold(), 0);
    // The key is spent and the piece granted as soon as the box opens; the reveal that follows
    // only shows the result.
    ASSERT_EQ(pieces(), before + 1);
    // A copy, since the pool is cleared further down and a reference into it would dangle.
    const EquipDat piece = data().equipDatPool.back();
    const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(piece.equipId);
    ASSERT_NE(row, nullptr);
    // A gold box gives only colours 1 and 2.
    EXPECT_TRUE(row->colour == 1 || row->colour == 2);
    // Lets the reveal play out, so the back button is clicked on a finished box.
    FinishReveal();
    ASSERT_TRUE(h.Click(std::string(kBoxPath) + "btBack"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiboxopen));
    // Empties the pool in memory, so the piece found after Load can only have come from the save
    // file.
    data().equipDatPool.clear();
    GameDataMgr::Instance()->Load();
    ASSERT_FALSE(data().equipDatPool.empty());
    EXPECT_EQ(data().equipDatPool.back().id, piece.id);
    EXPECT_EQ(data().boxKey_gold(), 0);
}
