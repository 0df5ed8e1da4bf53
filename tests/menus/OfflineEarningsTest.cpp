// Offline earnings: the rate, the ticker on the set clock, the 72-hour stop, the panel's time,
// lock and collection.
#include <string>

#include "core/config/WordTranslation.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "menus/offline/OfflineEarnings.h"
#include "menus/offline/UIOffline.h"
#include "support/AppFixture.h"

using namespace app_test;

namespace {

// Drives offline earnings through a clock the tests set by hand, apart from the frame time that
// h.RunFor spends. Ago places the last collection and the last additions in the past, a tick turns
// the gaps into pending goods in offlineDats, and the panel shows and collects them. Ticks wait
// until PassLogo hides the logo screen, so tests that need them call it first.
class OfflineEarningsTest : public AppTest {
protected:
    OfflineEarningsTest() {
        Global::SetTeachFinish(1);
        Global::AlreadyLogin = true;
    }
    void PassLogo() { panels().panel_uilogo->SetActive(false); }
    // The pending coins and the pending materials.
    int Pending(bool coins) {
        // Sums counts over the matching entries: true takes the coin entries, false everything
        // else, so materials of different ids are added together.
        int n = 0;
        for (const GoodsDat& g : data().offlineDats)
            if ((g.goodId == OfflineEarnings::kCoin) == coins) n += g.count;
        return n;
    }
    // Last collection, coin and material additions, that long ago.
    void Ago(double collectHours, double coinHours, double materialHours) {
        // One reading of the clock serves all three times, so their distances are exact. Pending
        // goods are cleared too, and later sums hold only what was added afterwards.
        const eng::DateTime now = eng::Clock::Now();
        data().last_getOfflineEarnings_time = now - eng::TimeSpan::FromHours(collectHours);
        data().last_calcOfflineCoin_time = now - eng::TimeSpan::FromHours(coinHours);
        data().last_calcOfflineMatrial_time = now - eng::TimeSpan::FromHours(materialHours);
        data().offlineDats.clear();
    }
    UIOffline& panel() { return *panels().panel_uioffline->GetComponent<UIOffline>(); }
    void Open() {
        panels().panel_uioffline->SetActive(true);
        // The step gives the opened panel a frame to fill its texts and buttons before they are
        // read.
        h.Step();
    }
};

}  // namespace

TEST_F(OfflineEarningsTest, TheRateIsTwoCoinsAMinutePerIncomeLevel) {
    ASSERT_TRUE(booted);
    ASSERT_NE(OfflineEarnings::Instance(), nullptr);
    for (const auto& [level, unit] : {std::pair{0, 2}, std::pair{1, 2}, std::pair{5, 10}}) {
        // Level 0 earns the same as level 1, so the rate is 2 × max(level, 1): level 5 gives 10.
        data().talentLv[OfflineEarnings::kIncomeTalent] = level;
        EXPECT_EQ(OfflineEarnings::earningUnit(), unit) << level;
        EXPECT_TRUE(OfflineEarnings::isOpen());
    }
}

TEST_F(OfflineEarningsTest, TheFirstTickAfterStartPaysTheWholeAbsence) {
    ASSERT_TRUE(booted);
    data().talentLv[OfflineEarnings::kIncomeTalent] = 0;
    Ago(11.0, 10.5, 10.5);
    h.RunFor(2.f);
    EXPECT_EQ(Pending(true), 0) << "the ticker waits for the logo screen";
    PassLogo();
    h.Step(2);
    // 10.5 hours are 630 minutes, at 2 coins each 1260. Materials count whole hours, hence 10.
    EXPECT_EQ(Pending(true), 1260);
    EXPECT_EQ(Pending(false), 10);
    EXPECT_EQ(data().last_calcOfflineCoin_time, eng::Clock::Now());
    // A minute or less adds nothing; the next tick pays both minutes.
    eng::Clock::Advance(eng::TimeSpan::FromSeconds(50));
    h.RunFor(60.5f);
    EXPECT_EQ(Pending(true), 1260);
    eng::Clock::Advance(eng::TimeSpan::FromSeconds(70));
    h.RunFor(60.f);
    // The 50 s that paid nothing were kept: 50 + 70 = 120 s, two minutes at 2 coins.
    EXPECT_EQ(Pending(true), 1260 + 4);
    EXPECT_EQ(Pending(false), 10) << "not an hour yet";
}

TEST_F(OfflineEarningsTest, PastSeventyTwoHoursNothingGrowsUntilTheCollection) {
    ASSERT_TRUE(booted);
    PassLogo();
    h.RunFor(1.5f);
    data().talentLv[OfflineEarnings::kIncomeTalent] = 0;
    // Exactly 72 hours already counts as stopped. The coin time must stay put as well, or the
    // unpaid gap would be lost to the tick after the collection.
    Ago(72.0, 2.0, 2.0);
    const eng::DateTime coinTime = data().last_calcOfflineCoin_time;
    OfflineEarnings::Tick();
    EXPECT_TRUE(data().offlineDats.empty());
    EXPECT_EQ(data().last_calcOfflineCoin_time, coinTime);

    Ago(100.0, 2.0, 2.0);
    Open();
    // 100 hours have passed, but the shown time is held at 72.
    EXPECT_EQ(panel().text_offlineTime->text(), WordTranslation::GetWord(141) + "：72:00:00");
    EXPECT_TRUE(panel().btGet->activeSelf());
    // An empty collection grants nothing, shows the popup and restarts the hour.
    const int coins = data().coin();
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIOffline/Box/btGet"));
    EXPECT_EQ(data().coin(), coins);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigoodsprompt));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uioffline));
    EXPECT_EQ(data().last_getOfflineEarnings_time, eng::Clock::Now());
    // The first tick after it pays the whole gap since the last addition.
    OfflineEarnings::Tick();
    // The collection moved only its own time, so the two-hour gap is still there: 120 minutes × 2
    // = 240 coins, and 2 materials.
    EXPECT_EQ(Pending(true), 240);
    EXPECT_EQ(Pending(false), 2);
}

TEST_F(OfflineEarningsTest, TheCollectionOpensAfterAnHourAndGrantsThePendingGoods) {
    ASSERT_TRUE(booted);
    PassLogo();
    h.RunFor(1.5f);
    Ago(40.0 / 60.0, 0.0, 0.0);
    OfflineEarnings::AddOfflineGoods(1001, 300);
    OfflineEarnings::AddOfflineGoods(1007, 2);
    OfflineEarnings::AddOfflineGoods(1001, 20);
    OfflineEarnings::AddOfflineGoods(1008, 0);  // nothing to add: no entry
    // The second 1001 joins the first entry as 300 + 20, so two entries remain, and the panel
    // makes one child for each.
    ASSERT_EQ(data().offlineDats.size(), 2u);
    Open();
    EXPECT_EQ(panel().goodsParent->transform().childCount(), 2);
    EXPECT_EQ(panel().text_unitEarning->text(), eng::Format(WordTranslation::GetWord(139), "2"));
    EXPECT_FALSE(panel().btGet->activeSelf());
    EXPECT_TRUE(panel().btGetLock->activeSelf());
    // 40 minutes of the hour are gone, which leaves 00:20:00.
    EXPECT_EQ(panel().text_lockTip->text(), eng::Format(WordTranslation::GetWord(277), "00", "20", "00"));
    eng::Clock::Advance(eng::TimeSpan::FromMinutes(21));
    // 40 + 21 = 61 minutes opens the lock, and the panel needs about a second of frames to notice.
    // That is too short for another minute tick, so the coins stay at 320.
    h.RunFor(1.1f);
    EXPECT_TRUE(panel().btGet->activeSelf());
    const int coins = data().coin();
    panel().BtGetCallback();
    EXPECT_EQ(data().coin(), coins + 320);
    EXPECT_TRUE(data().offlineDats.empty());
}
