// The talent panel: the free first upgrade, the roulette's stop below the top level, the cap,
// the video offer on a lack of coins, and the level saved only at the roulette's end.
#include <array>
#include <numeric>
#include <string>

#include "core/ui/GraySprite.h"
#include "engine/codec/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/UILackOfGoldCoin.h"
#include "menus/UIMain.h"
#include "menus/talent/EDowerItem.h"
#include "menus/talent/UIDower.h"
#include "menus/talent/UIUpgradeTalent.h"
#include "player/stats/TalentCtrl.h"
#include "HeroesFixture.h"

using namespace heroes_test;

namespace {

// Plays the talent panel in the booted app: tests write levels and coins straight into the record,
// open the panel, then read the outcome from the record, the panel's fields or the save file. The
// sum of the nine levels links the cases, since both the price and the player-level cap follow it.
class UIDowerTest : public HeroesTest {
protected:
    UIDower& panel() { return *panels().panel_uitalent->GetComponent<UIDower>(); }
    // Recalculates after writing the levels, so call it before Open for the panel to show the
    // price and cap of the new levels.
    void SetLevels(const std::array<int, 9>& levels, int userLv) {
        for (size_t i = 0; i < levels.size(); ++i) data().talentLv[i] = levels[i];
        data().set_userLv(userLv);
        TalentCtrl::Instance()->CalcUpgradeTimes();
    }
    void Open() {
        panels().panel_uitalent->SetActive(true);
        h.Step();
    }
    // Presses upgrade and lets the whole roulette run.
    void Upgrade() {
        // A fatal assertion here leaves only this helper, not the calling test, which goes on to
        // its own checks.
        ASSERT_TRUE(Tap(panel().btUpgrade));
        h.RunFor(3.2f);
        ASSERT_FALSE(panel().rolling());
    }
};

}  // namespace

TEST_F(UIDowerTest, TheFirstUpgradeIsFreeAlwaysRaisesTalentEightAndIsSavedAtTheEnd) {
    ASSERT_TRUE(booted);
    data().set_coin(0);
    // Puts a record with talent 8 at level 0 on disk, so that the midway read has a file to load.
    GameDataMgr::Instance()->Save(false);
    Open();
    EXPECT_EQ(panel().textPrice->text(), WordTranslation::GetWord(366));
    ASSERT_TRUE(Tap(panel().btUpgrade));
    EXPECT_FALSE(eng::EventSystem::current().enabled()) << "no input during the roulette";
    h.RunFor(1.5f);
    // Halfway through, the new level is in neither the running record nor the file; both hold it
    // once the roulette has stopped.
    EXPECT_EQ(data().talentLv[8], 0);
    auto midway = Saved();
    ASSERT_TRUE(midway);
    EXPECT_EQ(midway->talentLv[8], 0);
    h.RunFor(1.7f);
    EXPECT_TRUE(eng::EventSystem::current().enabled());
    EXPECT_EQ(data().talentLv[8], 1);
    EXPECT_EQ(data().coin(), 0);
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->talentLv[8], 1);
    // The result popup, then the next price.
    UIUpgradeTalent& popup = *UIUpgradeTalent::Instance();
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.lv->text(), WordTranslation::GetWord(174) + " 1");
    // One level in total now, so 600 * 1.
    EXPECT_EQ(panel().textPrice->text(), "600");
    // Talent 8 is complete at level 1, so its cell reads max where the others show a level number.
    EXPECT_EQ(panel().items[8]->textLv->text(), TalentCtrl::TalentName(8) + "\nmax");
    EXPECT_FALSE(panel().selectTag->activeSelf());
}

TEST_F(UIDowerTest, TheRouletteStopsOnATalentBelowTheTopLevel) {
    ASSERT_TRUE(booted);
    // The levels add up to 16, which gives the price of 9600. Talent 8 is complete and the other
    // talents stand at the top level of 2, so talent 2 is the only possible stop, whatever the
    // random draw.
    SetLevels({2, 2, 1, 2, 2, 2, 2, 2, 1}, 30);
    data().set_coin(100000);
    Open();
    // Read before the upgrade because the price grows with the total: at 17 levels it would be
    // 10200.
    const int price = panel().upgradePrice();
    EXPECT_EQ(price, 600 * 16);
    Upgrade();
    EXPECT_EQ(data().talentLv[2], 2);
    EXPECT_EQ(data().coin(), 100000 - price);
    const int total = std::accumulate(data().talentLv.begin(), data().talentLv.end(), 0);
    EXPECT_EQ(total, 17);
    EXPECT_EQ(panel().items[2]->textLv->text(), TalentCtrl::TalentName(2) + "\n" + eng::Format(WordTranslation::GetWord(166), 2));
}

TEST_F(UIDowerTest, WithAllEightLevelTheSeededStopIsOneOfThem) {
    ASSERT_TRUE(booted);
    for (uint32_t seed : {7u, 99u}) {
        SCOPED_TRACE(seed);
        h.SetSeed(seed);
        // Rebuilt each round, since the round before raised a talent and spent coins. The sum is
        // 25, so one upgrade takes 600 * 25 = 15000 of the 20000 coins.
        SetLevels({3, 3, 3, 3, 3, 3, 3, 3, 1}, 40);
        data().set_coin(20000);
        Open();
        Upgrade();
        int raised = 0;
        for (int id = 0; id < 8; ++id) raised += data().talentLv[static_cast<size_t>(id)] == 4 ? 1 : 0;
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(data().talentLv[8], 1);
        // Closing both panels makes the next Open a fresh activation with no old popup over the
        // button.
        panels().panel_uitalent->SetActive(false);
        panels().panel_uiupgradetalent->SetActive(false);
    }
}

TEST_F(UIDowerTest, PastFifteenUpgradesEachNeedsAHigherPlayerLevel) {
    ASSERT_TRUE(booted);
    // The levels sum to 15, 15, 20 and 9. From 15 on, the player level must exceed the sum: 15
    // upgrades at level 15 are held back and level 16 is named, while level 16 opens the button.
    // Nine upgrades are open even at level 1, and a `named` of 0 goes unused.
    struct Case {
        std::array<int, 9> levels;
        int userLv;
        bool open;
        int named;
    } cases[] = {
        {{2, 2, 2, 2, 2, 2, 2, 0, 1}, 15, false, 16},
        {{2, 2, 2, 2, 2, 2, 2, 0, 1}, 16, true, 0},
        {{3, 3, 3, 3, 2, 2, 2, 1, 1}, 20, false, 21},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userLv);
        SetLevels(c.levels, c.userLv);
        Open();
        EXPECT_EQ(panel().btUpgrade->activeSelf(), c.open);
        EXPECT_EQ(UIMain::Instance()->tip_upTalent->activeSelf(), c.open);
        EXPECT_EQ(panel().textLimit->text(), c.open ? "" : eng::Format(WordTranslation::GetWord(373), c.named));
        panels().panel_uitalent->SetActive(false);
    }
}

TEST_F(UIDowerTest, ALackOfCoinsOffersTheVideoOnceADayThenThePlainPrompt) {
    ASSERT_TRUE(booted);
    // Seven levels cost 600 * 7 = 4200, which is 200 more than the coins held.
    SetLevels({1, 1, 1, 1, 1, 1, 0, 0, 1}, 10);
    data().set_coin(4000);
    data().videoGoldTimes_talent = 1;
    Open();
    EXPECT_EQ(panel().upgradePrice(), 4200);
    // The greyed button still takes taps, and that tap leads to the offer.
    EXPECT_TRUE(panel().btUpgrade->GetComponent<GraySprite>()->enabled());
    ASSERT_TRUE(Tap(panel().btUpgrade));
    EXPECT_TRUE(panels().panel_uilackofgold->activeSelf());
    // One and a half times the price of 4200.
    EXPECT_EQ(UILackOfGoldCoin::Instance()->coinCount, 6300);
    EXPECT_EQ(data().coin(), 4000);
    EXPECT_FALSE(panel().rolling());
    panels().panel_uilackofgold->SetActive(false);

    data().videoGoldTimes_talent = 0;
    ASSERT_TRUE(Tap(panel().btUpgrade));
    EXPECT_FALSE(panels().panel_uilackofgold->activeSelf());
    EXPECT_TRUE(Toast(335));
    EXPECT_EQ(data().coin(), 4000);
    // Enough coins lift the grey-out at once.
    data().set_coin(4200);
    // Holding exactly the price counts as enough, and the panel need not be reopened to notice.
    EXPECT_FALSE(panel().btUpgrade->GetComponent<GraySprite>()->enabled());
}

TEST_F(UIDowerTest, ACellTapOpensItsBubbleAndASecondTapClosesIt) {
    ASSERT_TRUE(booted);
    SetLevels({1, 0, 0, 0, 0, 0, 0, 0, 1}, 5);
    Open();
    ASSERT_TRUE(Tap(panel().items[0]));
    EXPECT_TRUE(panel().objPrompt->activeSelf());
    EXPECT_EQ(panel().textPrompt->text(), TalentCtrl::TalentIntro(0));
    EXPECT_EQ(panel().promptID, 0);
    ASSERT_TRUE(Tap(panel().items[0]));
    EXPECT_FALSE(panel().objPrompt->activeSelf());
    panel().ItemClick(*panel().items[1]);  // not owned yet: no bubble
    EXPECT_FALSE(panel().objPrompt->activeSelf());
    // -1 stands for no open bubble.
    EXPECT_EQ(panel().promptID, -1);
}

TEST_F(UIDowerTest, EveryCellShowsItsTalentsPictureInItsOwnColours) {
    ASSERT_TRUE(booted);
    Open();
    for (int id = 0; id < TalentCtrl::kTalentCount; ++id) {
        EDowerItem& cell = *panel().items[static_cast<size_t>(id)];
        const eng::Transform* icon = cell.transform().Find("Icon");
        ASSERT_NE(icon, nullptr) << "cell " << id;
        const auto* picture = icon->gameObject().GetComponent<eng::Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->sprite(), "Goods/" + TalentCtrl::TalentIcon(id));
        // A dark tint would leave the cell a blank square.
        EXPECT_EQ(picture->color(), eng::Color(1.f, 1.f, 1.f, 1.f)) << "cell " << id;
        EXPECT_TRUE(icon->gameObject().activeInHierarchy());
        // The level stays readable below the picture.
        std::array<eng::Vector2, 4> a, b;
        ASSERT_TRUE(eng::RectTransform::Of(icon->gameObject()).GetCanvasCorners(a));
        ASSERT_TRUE(eng::RectTransform::Of(cell.textLv->gameObject()).GetCanvasCorners(b));
        // Compares the same corner of both rectangles, so the picture's must lie more than 40
        // canvas units higher.
        EXPECT_GT(a[0].y, b[0].y + 40.f) << "cell " << id;
    }
}
