// Normalisation at login: a fresh record's set-up, the daily reset on a new day (also after
// the clock was set back), the login week, the chapter repair and the list repairs.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/SaveFixture.h"

using namespace save_test;

namespace {

// Fixture for the daily reset. SpendTheDay moves the counters away from their morning values, and
// the two predicates tell whether DatCalc put them back.
class DatCalcTest : public SaveTest {
protected:
    // The counters of the day, used up.
    void SpendTheDay() {
        // Each value differs from the one DayWasReset expects, so a single field left out of the
        // reset makes that check fail.
        GameData& d = data();
        d.videoTime_everyDay = 4;
        d.activeTime_every = 100;
        d.getEnergy_today = 9;
        d.getEquip_today_home = 2;
        d.set_freeF5_homePlayers(0);
        d.videoGoldTimes_equipUpgrade = 0;
        d.videoGoldTimes_talent = 0;
        d.set_dartfall_activityTimes(0);
        d.getTicket_videoTimes = 0;
        d.specialLotteryTimes = 0;
        d.set_gift_geted(true);
        d.set_sharePrize(false);
        d.taskRewardGeted = true;
        d.taskTotalPrograss = 2;
        d.tasksPrograss = {2, 3, 1};
    }
    // Some fields count up from 0, others count down from an allowance such as 3, 2 or 5. The
    // flags also differ: gift_geted starts the day false, sharePrize starts it true.
    bool DayWasReset() const {
        const GameData& d = mgr->gameData;
        return d.videoTime_everyDay == 0 && d.activeTime_every == 0 && d.getEnergy_today == 0 &&
               d.getEquip_today_home == 0 && d.freeF5_homePlayers() == 1 && d.videoGoldTimes_equipUpgrade == 3 &&
               d.videoGoldTimes_talent == 1 && d.dartfall_activityTimes() == 2 && d.getTicket_videoTimes == 5 &&
               d.specialLotteryTimes == 5 && !d.gift_geted() && d.sharePrize() && !d.taskRewardGeted &&
               d.taskTotalPrograss == 0 && d.tasksPrograss == std::array<int, 3>{0, 0, 0};
    }
    // Samples six of the fields that SpendTheDay sets. It is not the exact opposite of
    // DayWasReset: after a partial reset both can be false.
    bool DayUntouched() const {
        const GameData& d = mgr->gameData;
        return d.videoTime_everyDay == 4 && d.dartfall_activityTimes() == 0 && d.getTicket_videoTimes == 0 &&
               d.gift_geted() && !d.sharePrize() && d.taskTotalPrograss == 2;
    }
    void ExpectThreeDifferentTasks() {
        const auto& ids = data().tasksId;
        // The set drops duplicates, so a size of 3 means that no task was drawn twice.
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u);
        for (int id : ids) EXPECT_TRUE(id >= 1 && id <= kTaskRows) << id;
    }
    // Moves relative to the current clock, so calls add up; a negative span sets it back.
    void MoveClock(eng::TimeSpan by) { h.SetClock(eng::Clock::UtcNow() + by); }
};

}  // namespace

TEST_F(DatCalcTest, AFreshRecordGetsTheStartingKitAndItsFirstDay) {
    h.SetLanguage(eng::SystemLanguage::French);
    // A leftover value from before the login, to show that the first day sets it to 0.
    eng::PlayerPrefs::SetInt("homeShop3001", 4);
    mgr->DatCalc();
    const GameData& d = data();

    EXPECT_EQ(d.homeDats.size(), 3u);
    EXPECT_TRUE(mgr->HadBloodBar(0));
    EXPECT_TRUE(mgr->HadFootprint(0));
    EXPECT_EQ(d.bloodBarID(), 0);
    EXPECT_EQ(d.footprintID(), 0);
    ASSERT_EQ(d._roleSkinInUse.size(), 40u);
    // The default skin of role i is i * 100, so role 3 wears 300.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(d.RoleSkinGet(i), i * 100);
    const auto& names = ConfigLoadMgr::nicknameConfigMgr.list;
    // The name is drawn from the table, so only membership can be checked. The separate check for
    // an empty name covers a table row without one.
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const Nickname& n) { return n.name == d.nickName; }));
    EXPECT_FALSE(d.nickName.empty());

    EXPECT_EQ(d.ticket(), 20);
    EXPECT_TRUE(mgr->HadHero(0));
    ASSERT_TRUE(d.equipUsed[0]);
    EXPECT_EQ(d.equipUsed[0]->equipId, 2001);
    EXPECT_EQ(d.equipUsed[0]->lv, 1);
    EXPECT_TRUE(d.equipDatPool.empty());
    EXPECT_EQ(d.coin(), 500);
    EXPECT_EQ(d.energyBall(), 10);
    // One of the four materials is for the pet; the other three fall to weapon, clothes and gloves
    // in a split the test leaves open.
    EXPECT_EQ(d.upgradeMaterial_weapon() + d.upgradeMaterial_clothes() + d.upgradeMaterial_gloves() +
                  d.upgradeMaterial_pet(),
              4);
    EXPECT_EQ(d.upgradeMaterial_pet(), 1);
    for (int item : {1001, 1005, 1003, 1008}) EXPECT_EQ(mgr->HomeEditItemCount(item), 2) << item;
    EXPECT_EQ(mgr->HomeEditItemCount(2004), 4);
    EXPECT_EQ(d.language(), eng::SystemLanguage::French);

    EXPECT_EQ(d.totalLoginDays, 1);
    EXPECT_EQ(d.loginDay, 1);
    EXPECT_EQ(d.lastLoginTime, eng::Clock::Now());
    EXPECT_EQ(d.loginTimes_every, 1);
    ExpectThreeDifferentTasks();
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("homeShop3001", -1), 0);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("Day1retention"));  // installed today
}

TEST_F(DatCalcTest, TheSameDayResetsNothingAndANewDayResetsTheCounters) {
    mgr->DatCalc();
    SpendTheDay();
    // A copy, not a reference, so that it keeps the old ids when DatCalc runs again.
    const auto tasks = data().tasksId;

    MoveClock(eng::TimeSpan::FromHours(6));  // 23:30 local: still the same day
    mgr->DatCalc();
    EXPECT_TRUE(DayUntouched());
    EXPECT_EQ(data().totalLoginDays, 1);
    EXPECT_EQ(data().tasksId, tasks);
    EXPECT_EQ(data().loginTimes_every, 2);

    // Only seven hours have passed since the first login, so it is the change of local date that
    // counts, not a span of 24 hours.
    MoveClock(eng::TimeSpan::FromHours(1));  // 00:30 the next day
    mgr->DatCalc();
    EXPECT_TRUE(DayWasReset());
    EXPECT_EQ(data().totalLoginDays, 2);
    EXPECT_EQ(data().lastLoginTime, eng::Clock::Now());
    EXPECT_EQ(data().loginTimes_every, 1);
    EXPECT_EQ(data().loginDay, 1);  // yesterday's reward was not claimed: offered again
    ExpectThreeDifferentTasks();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Day1retention"), 1);
}

TEST_F(DatCalcTest, AClockSetBackCountsAsANewDay) {
    mgr->DatCalc();
    SpendTheDay();
    // The date is now earlier than the stored login. The login total still rises, and
    // lastLoginTime moves back with the clock.
    MoveClock(-eng::TimeSpan::FromDays(2));
    mgr->DatCalc();
    EXPECT_TRUE(DayWasReset());
    EXPECT_EQ(data().totalLoginDays, 2);
    EXPECT_EQ(data().lastLoginTime, eng::Clock::Now());
}

TEST_F(DatCalcTest, TheLoginWeekMovesOnlyPastAClaimedDayAndWrapsAtTheTable) {
    struct Case {
        int day, week;
        bool claimed;
        int dayAfter, weekAfter;
    };
    // The expected values depend on a table of 14 rows. After day 7 the day returns to 1 and the
    // week value grows by 7: from 0 to 7, then from 7 to 14, which is the table's length and wraps
    // to 0.
    static_assert(kLoginRewardRows == 14);
    const Case cases[] = {
        {3, 0, true, 4, 0},  {7, 0, true, 1, 7}, {7, 7, true, 1, 0},
        {7, 0, false, 7, 0}, {1, 7, false, 1, 7},
    };
    // Uses up the set-up of the fresh record, so that each case below sees nothing but a new day.
    mgr->DatCalc();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.week) + (c.claimed ? " claimed" : ""));
        // All three inputs are overwritten in each round, so no case depends on the result of the
        // one before.
        data().loginDay = c.day;
        data().loginDay_Week = c.week;
        data().set_loginRewardGeted(c.claimed);
        MoveClock(eng::TimeSpan::FromDays(1));
        mgr->DatCalc();
        EXPECT_EQ(data().loginDay, c.dayAfter);
        EXPECT_EQ(data().loginDay_Week, c.weekAfter);
        // The flag is cleared on a new day whether or not the reward was claimed.
        EXPECT_FALSE(data().loginRewardGeted());
    }
}

TEST_F(DatCalcTest, AFullyPassedWorldUnlocksTheNextChapterInThatCopyOnly) {
    // The reference is read again after DatCalc, which works only while DatCalc changes the record
    // in place.
    GameData& d = data();
    d._unlockChapter = 5;
    // The highest passed chapter, 6, is not below the unlocked 5, so the unlock becomes 6 + 1 = 7
    // and the floor returns to 0. In the hell copy 1 is below 2, and nothing changes.
    d.maxPassChapter = 6;
    d._passFloor = 3;
    d._unlockChapter_hell = 2;
    d.maxPassChapter_hell = 1;
    d._passFloor_hell = 4;
    d.set_isHellChapter(1);
    // Created after set_isHellChapter, so that only events sent by DatCalc are counted.
    EventCounter hell(GameDataMgr::eventHellChapter);
    EventCounter floors(GameDataMgr::eventPassFloor);
    mgr->DatCalc();
    EXPECT_EQ(d._unlockChapter, 7);
    EXPECT_EQ(d._passFloor, 0);
    EXPECT_EQ(d._unlockChapter_hell, 2);
    EXPECT_EQ(d._passFloor_hell, 4);
    EXPECT_EQ(d.isHellChapter(), 1);
    // The flag ends at 1 as it began, yet its event goes out three times. The floor event goes out
    // once, as only one copy is repaired.
    EXPECT_EQ(hell.count, 3);
    EXPECT_EQ(floors.count, 1);
}

TEST_F(DatCalcTest, OlderRecordsAreRepairedButWhatIsNormalStays) {
    GameData& d = data();
    d.homeDats.resize(1);
    // One worn item is enough to keep the record from counting as fresh, even though the equipment
    // pool is empty.
    d.equipUsed[2] = EquipDat(2003, 5);  // wears all they own
    d.nickName = "Keep";
    d.hadRoleSkins.clear();
    // The multiples of 3 from 0 to 198 give 67 entries of 1000; the other 134 ids are all
    // different. Dropping the 66 repeats leaves 135, with first occurrences in their old order:
    // 1000, 1, 2, 4.
    for (int i = 0; i < 201; ++i) d.hadRoleSkins.push_back(i % 3 == 0 ? 1000 : i);
    mgr->DatCalc();
    EXPECT_EQ(d.homeDats.size(), 4u);
    EXPECT_EQ(d.ticket(), 0);  // no starting kit
    EXPECT_FALSE(mgr->HadHero(0));
    EXPECT_TRUE(d.equipDatPool.empty());
    EXPECT_EQ(d.coin(), 0);
    EXPECT_EQ(d.nickName, "Keep");
    EXPECT_EQ(d.hadRoleSkins.size(), 201u - 66u);
    EXPECT_EQ(d.hadRoleSkins[0], 1000);
    EXPECT_EQ(d.hadRoleSkins[1], 1);
    EXPECT_EQ(d.hadRoleSkins[2], 2);
    EXPECT_EQ(d.hadRoleSkins[3], 4);
    EXPECT_EQ(std::count(d.hadRoleSkins.begin(), d.hadRoleSkins.end(), 1000), 1);

    // The list is full of repeats yet stays as it is: 201 entries trigger the clean-up, 200 do
    // not.
    d.hadRoleSkins.assign(200, 5);  // 200 entries: left alone
    // Differs from role 3's default of 300, so a second run that restored defaults would show.
    d._roleSkinInUse[3] = 301;
    mgr->DatCalc();
    EXPECT_EQ(d.hadRoleSkins.size(), 200u);
    EXPECT_EQ(d.RoleSkinGet(3), 301);
    EXPECT_EQ(d.homeDats.size(), 4u);
}

TEST_F(DatCalcTest, WithFewerThanThreeTaskRowsTheOtherSlotsStayEmpty) {
    WriteTable("TaskConfig", {R"(id="8" tip_wordId="0" tip="" type="2" count="2")",
                              R"(id="9" tip_wordId="0" tip="" type="2" count="3")"});
    ASSERT_TRUE(ConfigLoadMgr::LoadLocalConfig());
    // Old ids in all three slots prove that the third is actively set to 0 and not just left
    // alone.
    data().tasksId = {1, 2, 3};
    mgr->DatCalc();
    std::vector<int> drawn(data().tasksId.begin(), data().tasksId.begin() + 2);
    // The order of the draw is not fixed, so the two ids are sorted before the comparison.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{8, 9}));
    EXPECT_EQ(data().tasksId[2], 0);
}
