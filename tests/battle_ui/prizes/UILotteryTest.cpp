// The roulette panel opened directly (no floor, so the asked wheel shows): prizes by run kind,
// segment to prize, timing at time scale 0, the special chain, the video and the empty pools.
#include <array>
#include <cmath>
#include <set>

#include "battle_ui/prizes/PrizesFixture.h"
#include "core/ui/GoodsItem.h"
#include "support/ConfigRows.h"

using namespace prizes_test;

namespace {

// Follows the roulette from opening to payment without a room around it. Pressing the button
// settles the segment, angle and reward; the wheel then turns in real time while the game stands
// still, and the prize is paid shortly after it stops. The panel then closes, or after a skill
// wheel may give way to the special wheel, which depends on specialLotteryTimes and on the weights
// in the special rows. Tests therefore set both before the opening or spin they affect.
class UILotteryTest : public PrizesTest {
protected:
    void Open(LotteryType type) {
        // The point is later compared with lotteryPos(), since the special wheel has to keep the
        // place of the wheel before it.
        lottery().Show(type, eng::Vector3(1.f, 0.f, 2.f));
        h.Step();
    }
    // A segment without a prize has its goods object switched off.
    bool SegmentShown(int k) { return lottery().goods[static_cast<size_t>(k)]->gameObject().activeSelf(); }
};

}  // namespace

TEST_F(UILotteryTest, CoinPrizesFollowTheRunKind) {
    ASSERT_TRUE(booted);
    struct Case {
        ChapterType kind;
        int chapter;
        std::array<int, 3> coins;
    };
    // Normal runs multiply 200, 400 and 600 by the chapter, so chapter 3 gives 600, 1200 and 1800.
    // Other kinds pay the base values whatever the number; multiplying by the activity's 1001
    // would give 200200 for the first.
    for (const Case c : {Case{ChapterType::Normal, 3, {600, 1200, 1800}}, Case{ChapterType::Normal, 1, {200, 400, 600}},
                         Case{ChapterType::Activity_Dartfall, 1001, {200, 400, 600}},
                         Case{ChapterType::Home, 3, {200, 400, 600}}}) {
        game().chapterType = c.kind;
        game().set_currentChapter(c.chapter);
        Open(LotteryType::Lucky1);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(lottery().coinPrizes()[i], GoodsDat(1001, c.coins[i])) << c.chapter;
            // The coin wheel shows the three values twice.
            EXPECT_EQ(lottery().pool()[i], lottery().pool()[i + 3]);
            EXPECT_EQ(lottery().pool()[i], lottery().coinPrizes()[i]);
        }
        EXPECT_EQ(eng::Time::timeScale(), 0.f);
        // The coin wheel offers no close button, so the player has to spin it.
        EXPECT_FALSE(lottery().btClose->activeSelf());
        lottery().Close();
    }
    game().chapterType = ChapterType::Normal;
}

TEST_F(UILotteryTest, EverySkillWheelSegmentComesUpAndPaysItsPrize) {
    ASSERT_TRUE(booted);
    game().set_currentChapter(2);
    // With no special spin left the panel closes after paying, which lets the loop open a fresh
    // wheel each time.
    data().specialLotteryTimes = 0;
    std::set<int> seen;
    // Spins until all six segments have come up, with 40 spins as the limit.
    for (int spin = 0; spin < 40 && seen.size() < 6; ++spin) {
        Open(LotteryType::LuckyOther);
        ASSERT_EQ(lottery().type(), LotteryType::LuckyOther);
        const int coins = hero().coin();
        const size_t skillsBefore = skills().getSkill.size();
        SpinToEnd();
        const int seg = lottery().segment();
        seen.insert(seg);
        EXPECT_EQ(lottery().lotteryIndex(), seg);
        if (seg % 2 == 1) {
            ASSERT_EQ(skills().getSkill.size(), skillsBefore + 1) << seg;
            // Halving the odd segment gives the skill's index: 1, 3 and 5 become 0, 1 and 2.
            EXPECT_EQ(skills().getSkill.back(), lottery().skillPrizes()[static_cast<size_t>(seg / 2)]) << seg;
            EXPECT_EQ(hero().coin(), coins) << seg;
        } else {
            EXPECT_EQ(hero().coin(), coins + (seg == 4 ? 800 : 400)) << seg;
            EXPECT_EQ(skills().getSkill.size(), skillsBefore) << seg;
        }
        EXPECT_FALSE(LotteryShown());
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(UILotteryTest, TheWheelTurnsFiveRealSecondsAndPaysAtFivePointTwo) {
    ASSERT_TRUE(booted);
    data().specialLotteryTimes = 0;
    Open(LotteryType::Lucky1);
    const int coins = hero().coin();
    lottery().BtLotteryCallback();
    EXPECT_FALSE(lottery().btLottery->activeSelf());
    const int seg = lottery().segment();
    // Six full turns, 2160 degrees, plus 60 per segment. Segment 4 gives 2400, which comes to rest
    // at 240.
    EXPECT_EQ(lottery().lotteryAngle(), seg * 60 + 2160);
    // The prize is fixed at the press; the turning only leads to it.
    EXPECT_EQ(lottery().reward(), lottery().pool()[static_cast<size_t>(seg)]);
    h.RunFor(2.5f);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_TRUE(lottery().lotterying());
    lottery().BtLotteryCallback();  // ignored while spinning
    EXPECT_EQ(lottery().lotteryAngle(), seg * 60 + 2160);
    h.RunFor(2.55f);  // 5.05 s: the wheel is still on its segment, the prize not yet paid
    // Adding 1 before the wrap keeps segment 0 comparable: a wheel resting at 359.9 reads 0.9,
    // close to the expected 1, instead of almost a full turn away from 0.
    EXPECT_NEAR(std::fmod(PanAngle() + 1.f, 360.f), static_cast<float>(seg * 60) + 1.f, 0.5f);
    // The spinning flag drops when the wheel stops, a little before the prize is paid.
    EXPECT_FALSE(lottery().lotterying());
    EXPECT_EQ(hero().coin(), coins);
    EXPECT_TRUE(LotteryShown());
    h.RunFor(0.1f);
    EXPECT_EQ(hero().coin(), coins);
    h.RunFor(0.1f);  // 5.25 s
    EXPECT_EQ(hero().coin(), coins + lottery().reward().count);
    EXPECT_FALSE(LotteryShown());
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(UILotteryTest, SpecialSpinsLeftDecideTheSpecialWheel) {
    ASSERT_TRUE(booted);
    Video(eng::RewardedVideoOutcome::Watched);
    // The first row alone has weight, so the draw is certain: 20 diamonds on segment 0.
    SpecialRows({{1002, 20, 1}, {1002, 20, 0}, {1003, 5, 0}, {1004, 1, 0}, {1010, 3, 0}, {1011, 10, 0}});
    struct Case {
        int left;
        bool special;
    };
    // A negative count is treated like zero.
    for (const Case c : {Case{0, false}, Case{-1, false}, Case{1, true}}) {
        data().specialLotteryTimes = c.left;
        Open(LotteryType::LuckyOther);
        SpinToEnd();
        if (!c.special) {
            EXPECT_FALSE(LotteryShown()) << c.left;
            EXPECT_EQ(eng::Time::timeScale(), 1.f);
            continue;
        }
        // The content hides for a second of real time; time stays stopped.
        EXPECT_TRUE(LotteryShown());
        EXPECT_FALSE(lottery().objContent->activeSelf());
        EXPECT_EQ(eng::Time::timeScale(), 0.f);
        // The special wheel is due a second after the payment at 5.2 s; this brings the clock to
        // 6.35 s.
        h.RunFor(1.05f);
        ASSERT_EQ(lottery().type(), LotteryType::Special);
        EXPECT_TRUE(lottery().objContent->activeSelf());
        EXPECT_TRUE(lottery().objVideo->activeSelf());
        EXPECT_TRUE(lottery().btClose->activeSelf());
        EXPECT_EQ(lottery().lotteryPos(), eng::Vector3(1.f, 0.f, 2.f));
        const int diamonds = data().diamond();
        lottery().BtLotteryCallback();
        h.RunFor(0.7f);  // the video answers
        // The wheel starts turning once the video has been answered, not at the press.
        EXPECT_TRUE(lottery().lotterying());
        h.RunFor(5.3f);
        EXPECT_EQ(data().specialLotteryTimes, 0);
        EXPECT_EQ(data().diamond(), diamonds + 20);  // diamonds are granted at once
        EXPECT_EQ(lottery().lotteryIndex(), 0);
        EXPECT_FALSE(LotteryShown());
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
    }
}

TEST_F(UILotteryTest, TheSpecialDrawWeighsRowsAndStopsOnTheFirstEqualRow) {
    ASSERT_TRUE(booted);
    Video(eng::RewardedVideoOutcome::Watched);
    // Rows 1 and 3 pay the same goods: whichever is drawn, the wheel stops on 1. Weight 0 never.
    SpecialRows({{1001, 300, 0}, {1002, 7, 2}, {1002, 20, 0}, {1002, 7, 3}, {1010, 3, 0}, {1011, 10, 0}});
    Open(LotteryType::Special);
    // The pool repeats a row once per point of weight: 2 + 3 makes five equal entries. Rows of
    // weight 0 add nothing to it but still appear on the wheel, so all six segments show.
    EXPECT_EQ(std::count(lottery().pool().begin(), lottery().pool().end(), GoodsDat(1002, 7)), 5);
    EXPECT_EQ(lottery().pool().size(), 5u);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(SegmentShown(k)) << k;
    lottery().Close();

    for (int spin = 0; spin < 3; ++spin) {
        // Set anew for each spin, so one use always leaves 2.
        data().specialLotteryTimes = 3;
        Open(LotteryType::Special);
        const int diamonds = data().diamond();
        const int coins = hero().coin();
        lottery().BtLotteryCallback();
        h.RunFor(6.f);
        // The stop is found by comparing goods, so a draw of row 3 also ends on segment 1, at 60 +
        // 2160 = 2220 degrees.
        EXPECT_EQ(lottery().segment(), 1);
        EXPECT_EQ(lottery().lotteryAngle(), 60 + 2160);
        EXPECT_EQ(data().diamond(), diamonds + 7);
        EXPECT_EQ(hero().coin(), coins);
        EXPECT_EQ(data().specialLotteryTimes, 2);
    }

    // A coin prize goes to the run coins, not to the record.
    SpecialRows({{1001, 300, 1}, {1003, 5, 0}, {1002, 20, 0}, {1003, 5, 0}, {1010, 3, 0}, {1011, 10, 0}});
    Open(LotteryType::Special);
    const int coins = hero().coin();
    const int saved = data().coin();
    lottery().BtLotteryCallback();
    h.RunFor(6.f);
    EXPECT_EQ(hero().coin(), coins + 300);
    EXPECT_EQ(data().coin(), saved);
}

TEST_F(UILotteryTest, AVideoWithoutRewardBringsTheButtonBackAndNoVideoLeavesCloseUsable) {
    ASSERT_TRUE(booted);
    data().specialLotteryTimes = 1;
    Video(eng::RewardedVideoOutcome::Skipped);
    Open(LotteryType::Special);
    lottery().BtLotteryCallback();
    EXPECT_FALSE(lottery().btLottery->activeSelf());
    h.RunFor(0.7f);
    EXPECT_TRUE(lottery().btLottery->activeSelf());
    EXPECT_FALSE(lottery().lotterying());
    // The special spin is spent by a rewarded video, not by the press.
    EXPECT_EQ(data().specialLotteryTimes, 1);

    eng::AdService::Get().SetRewardedVideoAvailable(false);
    // No answer comes this time, so the button stays hidden and time stays stopped until the panel
    // is closed by hand.
    lottery().BtLotteryCallback();
    h.RunFor(2.f);
    EXPECT_FALSE(lottery().btLottery->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    lottery().BtCloseCallback();
    EXPECT_FALSE(LotteryShown());
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_EQ(data().specialLotteryTimes, 1);
    // The ad service is shared, so its availability is put back for later tests.
    eng::AdService::Get().SetRewardedVideoAvailable(true);
}

TEST_F(UILotteryTest, EmptyPoolsNeitherCrashNorPay) {
    ASSERT_TRUE(booted);
    // No lottery skills: the skill segments stay blank and landing on one pays nothing.
    for (auto& row : ConfigLoadMgr::skillConfigMgr.list) {
        std::string site(row.site);
        // Skills with a 4 in their site text feed the lottery pool; taking it out of each row
        // leaves that pool empty.
        std::erase(site, '4');
        // The local string ends with each pass, so the row is given a text that is kept.
        row.site = test::KeepText(site);
    }
    // Starting the game again rebuilds the skill pools from the changed rows.
    GameMgr::eventStartGame.SendEvent();
    h.Step();
    ASSERT_TRUE(skills().skillPool_lottery().empty());
    data().specialLotteryTimes = 0;
    bool landedOnSkill = false;
    // A blank segment can still be landed on, so the loop spins until an odd one comes up; the
    // check after it makes sure that happened.
    for (int spin = 0; spin < 20 && !landedOnSkill; ++spin) {
        Open(LotteryType::LuckyOther);
        for (int k : {1, 3, 5}) EXPECT_FALSE(SegmentShown(k));
        const size_t taken = skills().getSkill.size();
        const int coins = hero().coin();
        SpinToEnd();
        if (lottery().segment() % 2 == 1) {
            landedOnSkill = true;
            EXPECT_EQ(skills().getSkill.size(), taken);
            EXPECT_EQ(hero().coin(), coins);
        }
        EXPECT_FALSE(LotteryShown());
    }
    EXPECT_TRUE(landedOnSkill);

    // A special wheel without weight is not offered: the skill wheel closes as with no spins left.
    SpecialRows({{1001, 300, 0}, {1002, 20, 0}});
    data().specialLotteryTimes = 1;
    Open(LotteryType::LuckyOther);
    SpinToEnd();
    EXPECT_FALSE(LotteryShown());
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    // Asking for the weightless wheel directly is refused as well: nothing shows, time runs and
    // the special spin is kept.
    Open(LotteryType::Special);
    EXPECT_FALSE(LotteryShown());
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_EQ(data().specialLotteryTimes, 1);
}

TEST_F(UILotteryTest, FewerSpecialRowsLeaveBlankSegmentsNeverDrawn) {
    ASSERT_TRUE(booted);
    Video(eng::RewardedVideoOutcome::Watched);
    SpecialRows({{1003, 5, 1}, {1002, 20, 1}});
    Open(LotteryType::Special);
    EXPECT_TRUE(SegmentShown(0));
    EXPECT_TRUE(SegmentShown(1));
    for (int k = 2; k < 6; ++k) EXPECT_FALSE(SegmentShown(k)) << k;
    EXPECT_EQ(lottery().pool().size(), 2u);
    lottery().BtLotteryCallback();
    h.RunFor(6.f);
    // Two rows of weight 1 give a pool of two, so the wheel can stop on 0 or 1 and not on the four
    // blanks.
    EXPECT_LT(lottery().segment(), 2);
    // More than six rows: only the first six make the wheel.
    SpecialRows({{1003, 5, 0}, {1003, 5, 0}, {1003, 5, 0}, {1003, 5, 0}, {1003, 5, 0}, {1003, 5, 0}, {1002, 20, 9}});
    Open(LotteryType::Special);
    EXPECT_FALSE(LotteryShown());
}

TEST_F(UILotteryTest, TheSpecialWheelDoesNotOpenOnceTheRunsHudIsGone) {
    ASSERT_TRUE(booted);
    // Each row has weight, so a special wheel is truly due and its absence below comes from the
    // missing HUD.
    SpecialRows({{1003, 5, 1}, {1002, 20, 1}, {1003, 5, 1}, {1004, 1, 1}, {1010, 3, 1}, {1011, 10, 1}});
    data().specialLotteryTimes = 1;
    Open(LotteryType::LuckyOther);
    SpinToEnd();
    // The panel is still active during the wait, with one special spin left.
    ASSERT_TRUE(LotteryShown());
    panels().panel_uigame->SetActive(false);  // back to the menu during the second's wait
    h.RunFor(1.1f);
    EXPECT_FALSE(LotteryShown());
    // Time must run again even though the wheel that would have released it never appeared.
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_EQ(data().specialLotteryTimes, 1);
}
