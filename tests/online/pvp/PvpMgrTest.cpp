// The ranked ladder: the star arithmetic with what each change saves, uploads and reports, the
// dan names and star counts, the season in force, the dan-reward claims, and the leaderboard
// row that the game server keeps from an upload.
#include <string>
#include <vector>

#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/SDKEventMgr.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"
#include "LadderFixture.h"

namespace ladder_test {
namespace {

// Checks the ranked ladder on two levels. The fixture tests set a dan and star, call AddStar or
// RemoveStar on the live manager and follow the change into the player's record, the save and
// upload counts, the reported events and the server's leaderboard. The plain tests call static
// functions with tables of values and need no booted game. Replies are settled before counts are
// taken and again before they are compared, so a late upload is not charged to the wrong change.
class PvpMgrTest : public LadderTest {};

// A win on a full dan moves to the next with one star: 1/3 becomes 2/1. A loss at one star falls
// back to the top of the dan below: 4/1 becomes 3/9, and 6/1 becomes 5/15. The two ends stay put,
// 1/1 on a loss and 6/100000 on a win, and those rows must save and upload nothing.
TEST_F(PvpMgrTest, OneStarWonOrLostFollowsTheLadderAndSavesAndUploadsOnlyAChange) {
    ASSERT_TRUE(booted);
    struct Case {
        int dan, star;
        bool won;
        int dan2, star2;
        int event;  // the promotion's analytics index, or 0
    } cases[] = {
        {1, 3, true, 2, 1, 31},  {5, 15, true, 6, 1, 35},  {6, 100000, true, 6, 100000, 0}, {6, 7, true, 6, 8, 0},
        {2, 4, true, 2, 5, 0},   {1, 1, false, 1, 1, 0},   {1, 2, false, 1, 1, 0},          {2, 1, false, 1, 3, 0},
        {4, 1, false, 3, 9, 0},  {6, 1, false, 5, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dan) + "/" + std::to_string(c.star) + (c.won ? " won" : " lost"));
        SetLadder(c.dan, c.star);
        // Zero marks the season fields as untouched; a row without a change must still find 0 here
        // afterwards.
        data().lastSeason = 0;
        ladder().danAnimation = DanAnimation::None;
        // Lets the requests of the previous row finish before the starting counts are taken.
        ASSERT_TRUE(Settle());
        const int saves = Saves(), uploads = Uploads();
        const bool changes = c.dan2 != c.dan || c.star2 != c.star;

        EXPECT_EQ(c.won ? ladder().AddStar() : ladder().RemoveStar(), changes);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(data().pvp_dan(), c.dan2);
        EXPECT_EQ(data().pvp_star(), c.star2);
        EXPECT_EQ(Saves() - saves, changes ? 1 : 0);
        EXPECT_EQ(Uploads() - uploads, changes ? 1 : 0);
        EXPECT_EQ(ladder().danAnimation, !changes ? DanAnimation::None
                                         : c.won  ? DanAnimation::AddStar
                                                  : DanAnimation::RemoveStar);
        if (changes) {
            EXPECT_EQ(data().lastSeason, ladder().currentSeason());
            EXPECT_EQ(data().lastSeasonDan, c.dan2);
            EXPECT_EQ(data().lastSeasonStar, c.star2);
        } else {
            EXPECT_EQ(data().lastSeason, 0);
        }
        // A stored key under the event's name marks the promotion as reported.
        if (c.event) {
            EXPECT_TRUE(eng::PlayerPrefs::HasKey(SDKEventMgr::EventName(c.event)));
        }
    }
}

TEST_F(PvpMgrTest, APromotionIsReportedOncePerInstall) {
    ASSERT_TRUE(booted);
    // Setting the ladder back to 1/3 makes the same promotion happen twice. Both AddStar calls
    // succeed, so a single event below comes from the report being held back, not from a missing
    // promotion.
    for (int i = 0; i < 2; ++i) {
        SetLadder(1, 3);
        ASSERT_TRUE(ladder().AddStar());
        EXPECT_EQ(data().pvp_dan(), 2);
    }
    // Events reach the SDK only after the send delay, so an earlier count could be too low.
    h.RunFor(SDKEventMgr::kSendDelay + 0.1f);
    EXPECT_EQ(SocialCount("PVP Silver"), 1);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("PVP Gold"));
}

TEST_F(PvpMgrTest, TheUploadIsTheLeaderboardRowTheServerKeeps) {
    ASSERT_TRUE(booted);
    SetLadder(3, 4);
    ASSERT_TRUE(ladder().AddStar());
    ASSERT_TRUE(Settle());
    const Property& stats = *hero().property();
    const int combat = Global::GetFightValue(stats.hpLimit(), stats.attack());
    // Rules out zero, so the later match with the leaderboard row cannot come from an unset field.
    EXPECT_GT(combat, 0);

    const test::GameServer::Request sent = server.Last("saveRole");
    EXPECT_EQ(sent.Param("userID"), kAccount);
    EXPECT_EQ(sent.Param("username"), "Ann");
    const auto ranks = server.store().Ranks();
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].userID, kAccount);
    EXPECT_EQ(ranks[0].username, "Ann");
    EXPECT_EQ(ranks[0].dan, 3);
    EXPECT_EQ(ranks[0].star, 5);
    EXPECT_EQ(ranks[0].combat, combat);

    // Each later change replaces the row (each upload is answered before the next change, as
    // matches are; two in flight at once may reach the server in either order).
    ASSERT_TRUE(ladder().RemoveStar());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(ladder().RemoveStar());
    ASSERT_TRUE(Settle());
    // The row count stays at 1 while the star goes from 5 through 4 to 3, so the account's row is
    // replaced and not added to.
    ASSERT_EQ(server.store().Ranks().size(), 1u);
    EXPECT_EQ(server.store().Ranks()[0].star, 3);
}

TEST_F(PvpMgrTest, WithoutAStoredAccountNothingIsUploaded) {
    ASSERT_TRUE(booted);
    // The fixture stored an account, so it is cleared here; the star must still rise from 1 to 2
    // locally.
    Global::set_normalAccountCache("");
    SetLadder(1, 1);
    ASSERT_TRUE(ladder().AddStar());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Uploads(), 0);
    EXPECT_EQ(data().pvp_star(), 2);
}

TEST_F(PvpMgrTest, TheSeasonOfTheClockAndItsClaimKeys) {
    ASSERT_TRUE(booted);
    // The harness's clock: 2 March 2026, 17:30 local; season 10 began on 9 February for 28 days.
    EXPECT_EQ(ladder().currentSeason(), 10);
    ASSERT_NE(ladder().seasonConfig(), nullptr);
    EXPECT_EQ(ladder().seasonConfig()->id, 10);
    // 28 days from 9 February 2026 end on 9 March, as that February has 28 days.
    EXPECT_EQ(ladder().seasonEndTime().Ticks(), eng::DateTime(2026, 3, 9, 0, 0, 0).Ticks());

    // 10 April 2026 local: season 12.
    h.SetClock(eng::DateTime(2026, 4, 10, 2, 0, 0, eng::DateTimeKind::Utc));
    // The season is looked up again after the clock is moved, before anything that depends on it
    // is read.
    ladder().FindSeason();
    ASSERT_EQ(ladder().currentSeason(), 12);
    // The key is the season followed by the dan: 12 and 2 give "122". A claim for dan 2 therefore
    // leaves dan 3 open.
    EXPECT_EQ(ladder().RewardsKey(2), "122");
    EXPECT_FALSE(ladder().GetRewardsGeted(2));
    ladder().SetRewardsGeted(2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("122"), 1);
    EXPECT_TRUE(ladder().GetRewardsGeted(2));
    EXPECT_FALSE(ladder().GetRewardsGeted(3));
}

TEST_F(PvpMgrTest, DanNamesJoinTheDanWordAndItsSubTier) {
    ASSERT_TRUE(booted);
    const DanConfig* dan3 = ConfigLoadMgr::danConfigMgr.GetData(3);
    const DanConfig* dan6 = ConfigLoadMgr::danConfigMgr.GetData(6);
    ASSERT_TRUE(dan3 && dan6);
    EXPECT_EQ(PvpMgr::DanName(*dan3, 7), WordTranslation::GetWord(dan3->name_wordId) + " \u2160");
    EXPECT_EQ(PvpMgr::DanName(*dan6, 7), WordTranslation::GetWord(dan6->name_wordId));
}

// Dans 2 to 5 have as many sub-tiers as their number, three stars each, counting down to one. The
// rows fit dan - (star - 1) / 3 with division that drops the fraction: 5/4 gives 4, and 2/7 gives
// 0, hence no suffix. Because of that rounding, stars 0 and -1 still give 2 for dan 2, while -2
// gives 3, which is out of range and empty.
TEST(PvpMgrNamesTest, SubTierSuffixByDanAndStar) {
    struct Case {
        int dan, star;
        const char* suffix;
    } cases[] = {
        {3, 7, " \u2160"}, {5, 4, " \u2163"}, {2, 7, ""},          {2, 1, " \u2161"}, {2, 6, " \u2160"},
        {2, 0, " \u2161"}, {2, -1, " \u2161"}, {2, -2, ""},        {5, 1, " \u2164"}, {5, 13, " \u2160"},
        {5, 16, ""},       {4, 10, " \u2160"}, {1, 2, ""},          {6, 7, ""},        {0, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PvpMgr::DanSuffix(c.dan, c.star), c.suffix) << "dan " << c.dan << " star " << c.star;
}

TEST(PvpMgrNamesTest, StarCapacityAndLitIcons) {
    // Dans 1 to 5 hold three stars per dan number; numbers outside 1 to 6 fall back to 3.
    const std::pair<int, int> capacity[] = {{1, 3}, {2, 6}, {3, 9}, {4, 12}, {5, 15}, {6, 100000}, {0, 3}, {7, 3}};
    for (const auto& [dan, stars] : capacity) EXPECT_EQ(PvpMgr::StarCount_Dan(dan), stars) << "dan " << dan;
    // The three icons fill again with each group of three, so 4 lights one, and a multiple of
    // three, 0 included, lights all three.
    const std::pair<int, int> lit[] = {{0, 3}, {1, 1}, {2, 2}, {3, 3}, {4, 1}, {6, 3}, {7, 1}, {15, 3}};
    for (const auto& [star, icons] : lit) EXPECT_EQ(PvpMgr::StarCountShow(star), icons) << "star " << star;
}

// The duration plays no part in the choice: season 1 would end on 29 January, yet it is still the
// answer at midnight on 1 February.
TEST(PvpMgrSeasonTest, TheLastRowThatHasStartedWins) {
    auto season = [](int id, const char* start) {
        PvPConfig row;
        row.id = id;
        row.start_time = start;
        row.duration = 28;
        return row;
    };
    const std::vector<PvPConfig> rows = {season(1, "2026/01/01 00:00:00"), season(2, "2026/02/01 00:00:00"),
                                         season(3, "2026/03/01 00:00:00")};
    struct Case {
        eng::DateTime now;
        int season;  // 0: none
    } cases[] = {
        {eng::DateTime(2025, 12, 31, 23, 59, 59), 0},
        {eng::DateTime(2026, 1, 1, 0, 0, 1), 1},
        {eng::DateTime(2026, 2, 1, 0, 0, 0), 1},  // exactly at the start: not yet
        {eng::DateTime(2026, 2, 15, 12, 0, 0), 2},
        {eng::DateTime(2026, 3, 5, 0, 0, 0), 3},
    };
    for (const Case& c : cases) {
        const PvPConfig* found = PvpMgr::SeasonAt(rows, c.now);
        EXPECT_EQ(found ? found->id : 0, c.season) << c.now.ToString();
    }
    // A start that does not read ends the walk, even with an older season started.
    const std::vector<PvPConfig> broken = {season(1, "2026/01/01 00:00:00"), season(2, "soon"),
                                           season(3, "2026/03/01 00:00:00")};
    // The walk goes from the last row backwards. On 15 February row 3 has not started and row 2
    // does not read, so row 1 is never reached; on 5 March row 3 answers before the unreadable row
    // is met.
    EXPECT_EQ(PvpMgr::SeasonAt(broken, eng::DateTime(2026, 2, 15, 0, 0, 0)), nullptr);
    EXPECT_EQ(PvpMgr::SeasonAt(broken, eng::DateTime(2026, 3, 5, 0, 0, 0))->id, 3);
}

}  // namespace
}  // namespace ladder_test
