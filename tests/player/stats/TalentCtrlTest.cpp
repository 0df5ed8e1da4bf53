// Talent lifts, icons, names and descriptions, and the side effects of an upgrade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "player/ActorDataFixture.h"

namespace {

using actor_test::ActorDataTest;
using TalentCtrlTest = ActorDataTest;

TEST_F(TalentCtrlTest, LiftsFollowTheTableAndZeroOutsideIt) {
    struct LiftCase {
        int id, lv, lift;
    };
    // Level 0 does not always mean no lift: talents 3 and 7 give 25 and 3 there, while talent 2
    // gives 0.
    const std::vector<LiftCase> cases = {
        {0, 1, 200}, {0, 3, 400}, {1, 2, 75},  {2, 0, 0},  {2, 2, 100}, {3, 0, 25}, {3, 1, 50},
        {4, 5, 10},  {5, 1, 100}, {5, 3, 500}, {6, 2, 6},  {7, 0, 3},   {7, 4, 7},  {8, 3, 1},
    };
    for (const LiftCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "talent " << c.id << " level " << c.lv);
        data().talentLv = {};
        data().talentLv[static_cast<size_t>(c.id)] = c.lv;
        EXPECT_EQ(TalentCtrl::TalentLv(c.id), c.lv);
        EXPECT_EQ(TalentCtrl::TalentLift(c.id), c.lift);
    }
    // Valid ids run from 0 to 8, so these are the nearest ones outside on both sides.
    for (int id : {-1, 9}) {
        EXPECT_EQ(TalentCtrl::TalentLv(id), 0);
        EXPECT_EQ(TalentCtrl::TalentLift(id), 0);
    }
}

TEST_F(TalentCtrlTest, IconsNamesAndIntrosComeFromTheTalentAndTheWordTable) {
    data().talentLv = {};
    data().talentLv[0] = 2;
    EXPECT_EQ(TalentCtrl::TalentIcon(0), "talent_blood");
    EXPECT_EQ(TalentCtrl::TalentIcon(8), "talent_honor");
    // Names sit in consecutive words, 157 + id, so talent 8 reads 165.
    EXPECT_EQ(TalentCtrl::TalentName(0), WordTranslation::GetWord(157));
    EXPECT_EQ(TalentCtrl::TalentName(8), WordTranslation::GetWord(165));
    // This text is put together from the lift, 300 at level 2, whereas talents 7 and 8 return
    // their word as it is.
    EXPECT_EQ(TalentCtrl::TalentIntro(0), "Max HP +300");
    EXPECT_EQ(TalentCtrl::TalentIntro(7), WordTranslation::GetWord(286));
    EXPECT_EQ(TalentCtrl::TalentIntro(8), WordTranslation::GetWord(287));
    for (int id : {-1, 9}) {
        EXPECT_EQ(TalentCtrl::TalentIcon(id), "");
        EXPECT_EQ(TalentCtrl::TalentName(id), "");
        EXPECT_EQ(TalentCtrl::TalentIntro(id), "");
    }
}

TEST_F(TalentCtrlTest, TotalIsTheSumOfLevelsReadOnceAndRecomputedOnRequest) {
    // Levels 2 + 1 + 3 make 6. They are set before the first read because that read stores the
    // sum.
    data().talentLv = {2, 0, 1, 0, 0, 0, 0, 0, 3};
    EXPECT_EQ(talents->totalUpgradeTimes(), 6);
    data().talentLv[1] = 4;  // changed behind its back: the cached sum stays
    EXPECT_EQ(talents->totalUpgradeTimes(), 6);
    talents->CalcUpgradeTimes();
    EXPECT_EQ(talents->totalUpgradeTimes(), 10);
}

TEST_F(TalentCtrlTest, UpgradeRaisesLevelRestartsClocksOnFirstLevelSavesAndSignals) {
    data().talentLv = {};
    const eng::DateTime old(2020, 1, 1, 0, 0, 0, eng::DateTimeKind::Local);
    data().last_getOfflineEarnings_time = data().last_calcOfflineCoin_time = data().last_calcOfflineMatrial_time =
        old;
    int raised = 0;
    talents->upgradeEvent.AddListener(actor, "count", [&] { ++raised; });

    talents->Upgrade(3);
    EXPECT_EQ(data().talentLv[3], 1);
    EXPECT_EQ(talents->totalUpgradeTimes(), 1);
    EXPECT_EQ(raised, 1);
    // The clock has to stand still between the upgrade and this read, as the comparison is exact,
    // and the same value is used again after later upgrades.
    const eng::DateTime now = eng::Clock::Now();
    EXPECT_EQ(data().last_getOfflineEarnings_time, now);
    EXPECT_EQ(data().last_calcOfflineCoin_time, now);
    EXPECT_EQ(data().last_calcOfflineMatrial_time, now);
    EXPECT_TRUE(std::filesystem::exists(GameDataMgr::GetDataPath() / dataMgr->dataFileName));
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("talentlv1"));

    // A second level of the same talent leaves the clocks alone.
    data().last_calcOfflineCoin_time = old;
    talents->Upgrade(3);
    EXPECT_EQ(data().talentLv[3], 2);
    EXPECT_EQ(data().last_calcOfflineCoin_time, old);

    // The first level of another talent restarts them again.
    talents->Upgrade(0);
    EXPECT_EQ(data().last_calcOfflineCoin_time, now);
    // The number in the key is the total over all talents. The total is 3 here; two more upgrades
    // bring talent 0 to level 3 and the total to 5, and only then does the key appear.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("talentlv5"));
    talents->Upgrade(0);
    talents->Upgrade(0);
    EXPECT_EQ(talents->totalUpgradeTimes(), 5);
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("talentlv5"));
    // One signal per upgrade, whether or not it restarted the clocks.
    EXPECT_EQ(raised, 5);
}

TEST_F(TalentCtrlTest, UpgradeOfAnUnknownTalentChangesNothing) {
    data().talentLv = {};
    int raised = 0;
    talents->upgradeEvent.AddListener(actor, "count", [&] { ++raised; });
    // An id outside 0 to 8 raises no signal and leaves the total at 0; the attempt shows up in the
    // log instead.
    talents->Upgrade(9);
    talents->Upgrade(-1);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(talents->totalUpgradeTimes(), 0);
    EXPECT_TRUE(log().Contains("TalentCtrl.Upgrade"));
}

}  // namespace
