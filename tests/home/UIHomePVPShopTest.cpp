// The home shop: buy rows against the per-type limit and the energy balls, the quantity
// buttons, upgrade prices, the once-a-day video upgrade, unsold rows, and the tabs and kind
// toggles; and the editor's bars after the shop closes over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/ui/UIPrompt.h"
#include "core/ui/VerticalLayoutGroupCustom.h"
#include "engine/codec/Text.h"
#include "engine/platform/AdService.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SdkSupport.h"
#include "home/EHomeShopItem.h"
#include "home/EHomeUpgradeItem.h"
#include "home/EditorFixture.h"
#include "home/UIHomePVPShop.h"

using namespace editor_test;

namespace {

// Puts player data in place, shows the shop panel so that it builds rows from that data, then
// calls the button callbacks directly on the row components under the vertical layout. Results are
// read from row labels, the live data, the stored copy and the event log. The toast and the log
// outlive a single action, so a test resets the toast or remembers the log's length before it
// acts. Row pointers are borrowed from the shop and looked up by config id; a tab change can
// destroy the rows, so an old pointer must not be used after one.
class UIHomePVPShopTest : public EditorTest {
protected:
    UIHomePVPShop& shop() { return *UIHomePVPShop::Instance(); }
    // Sets the home and opens the shop on its buy tab.
    void OpenShop(int homeLv, int balls, std::vector<HomeDat> cabins, const std::vector<HomeEditEleDat>& stockList) {
        data().set_homeLv(homeLv);
        data().set_energyBall(balls);
        // The home and stock must be in place before the panel is shown, because the rows take
        // their counts and limits from them.
        data().homeDats = std::move(cabins);
        data().homeEditDat = stockList;
        // Hiding first gives a fresh showing even when the shop is still open from an earlier
        // case, as in the loop of the buying test.
        panels().panel_uihomepvpshop->SetActive(false);
        panels().panel_uihomepvpshop->SetActive(true);
        h.Step();
    }
    // Takes the active direct children that carry the asked component, in layout order. Children
    // of another row type are passed over, so the same call can prove that one tab's rows are gone
    // and the other's are there.
    template <class Row>
    std::vector<Row*> Rows() {
        std::vector<Row*> rows;
        for (eng::Transform* child : shop().layoutVertical->transform().children())
            if (auto* row = child->gameObject().GetComponent<Row>(); row && child->gameObject().activeSelf())
                rows.push_back(row);
        return rows;
    }
    // Returns the first visible row with that config id, or null if there is none. A row that has
    // no config yet is skipped instead of being dereferenced.
    template <class Row>
    Row* RowOf(int id) {
        for (Row* row : Rows<Row>())
            if (row->config() && row->config()->id == id) return row;
        return nullptr;
    }
    static std::string Toast() { return UIPrompt::Instance()->tip(); }
    // Resets the tip before an action, so that a toast left by the previous case cannot pass for a
    // new one.
    static void ClearToast() { UIPrompt::Instance()->Show(std::string_view("")); }
    // Keeps log order and gives a line without an event field an empty name, so an index here is
    // still an index into the log. Callers rely on that when they cut off what was logged before.
    static std::vector<std::string> SentEvents() {
        std::vector<std::string> names;
        for (const auto& line : eng::ReadSdkEventLog()) names.push_back(line.value("event", ""));
        return names;
    }
};

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace

TEST_F(UIHomePVPShopTest, BuyingStopsAtThePerTypeLimitAndChecksTheBallsFirst) {
    ASSERT_TRUE(booted);
    // The case table stores pointers to these two strings, so they have to live as long as the
    // table.
    const std::string lack = WordTranslation::GetWord(594), limit = WordTranslation::GetWord(595);
    struct Case {
        const char* name;
        int balls;
        int quantity;
        const std::string* toast;  // null: bought
    };
    // Level 9: limit 5; 1001 costs 30 a unit; 2 in stock and 2 placed.
    const Case cases[] = {
        {"one more reaches the limit", 1000, 1, nullptr},
        {"two more pass it", 1000, 2, &limit},
        {"too few balls is told first", 40, 2, &lack},
        {"too few balls for one", 29, 1, &lack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stock entry reads id, level, count. The 3001 item in the cabin must not count towards
        // 1001: 2 in stock and 2 placed make 4, hence "x4" and 4 of 5.
        OpenShop(9, c.balls, {Cabin({{0, 1001}, {1, 3001}, {1, 1001}})}, {{1001, 1, 2}});
        EHomeShopItem* row = RowOf<EHomeShopItem>(1001);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->textHasCount->text(), "x4");
        EXPECT_EQ(row->textLimit->text(), eng::Format(WordTranslation::GetWord(596), "（4/5）"));
        // A row starts at quantity 1, so the loop presses plus one time fewer than the wanted
        // quantity. For 2 it presses once and the price reads 30 * 2 = 60.
        for (int i = 1; i < c.quantity; ++i) row->BtAddCallback();
        EXPECT_EQ(row->textPrice->text(), "x" + std::to_string(30 * c.quantity));
        ClearToast();
        const size_t before = SentEvents().size();
        // With 40 balls and quantity 2 both checks would fail, as 60 is more than 40 and 4 + 2 is
        // more than 5. Getting the balls' toast there shows which check comes first.
        row->BtBuyCallback();
        if (c.toast) {
            EXPECT_EQ(Toast(), *c.toast);
            EXPECT_EQ(stock(1001).count, 2);
            EXPECT_EQ(data().energyBall(), c.balls) << "nothing spent";
            // A refused purchase has nothing more to check; what follows holds only for a case
            // that buys.
            continue;
        }
        EXPECT_EQ(Toast(), "");
        EXPECT_EQ(stock(1001).count, 2 + c.quantity);
        EXPECT_EQ(data().energyBall(), c.balls - 30 * c.quantity);
        // The label counts stock and placed items together: 3 in stock after the purchase plus 2
        // placed.
        EXPECT_EQ(row->textHasCount->text(), "x5");
        EXPECT_EQ(row->buyCount(), c.quantity) << "the quantity stays";
        EXPECT_EQ(Stored().energyBall(), c.balls - 30 * c.quantity) << "written at once";
        // Time runs on before the log is read, so that events which are not written at once are
        // counted too.
        h.RunFor(2.2f);
        const std::vector<std::string> all = SentEvents();
        const std::vector<std::string> sent(all.begin() + static_cast<long>(before), all.end());
        // Only the first case buys, so these counts describe a first purchase and say nothing
        // about what a second one would log.
        EXPECT_EQ(Count(sent, "baseshopbug"), 1);
        EXPECT_EQ(Count(sent, "baseshopbugtime"), 1);
    }
}

TEST_F(UIHomePVPShopTest, TheQuantityStaysBetweenOneAndTheLimit) {
    ASSERT_TRUE(booted);
    // Three placed and one in stock make 4 of 5, so only one more may be bought although the
    // quantity can be set higher.
    OpenShop(9, 1000, {Cabin({{0, 2001}, {1, 2001}, {2, 2001}})}, {{2001, 1, 1}});
    // 2001 is listed under the facility kind, so its row exists only after this switch.
    shop().toggleFacility->set_isOn(true);
    EHomeShopItem* row = RowOf<EHomeShopItem>(2001);
    ASSERT_NE(row, nullptr);
    h.Step();  // the row starts
    row->BtRemoveCallback();
    EXPECT_EQ(row->buyCount(), 1);
    // Eight presses from 1 would reach 9 without the cap. At 100 balls a unit the capped quantity
    // costs 500.
    for (int i = 0; i < 8; ++i) row->BtAddCallback();
    EXPECT_EQ(row->buyCount(), 5) << "the plus stops at the limit, not at what may still be bought";
    EXPECT_EQ(row->textBuyCount->text(), "5");
    EXPECT_EQ(row->textPrice->text(), "x500");
    ClearToast();
    // The 1000 balls cover the price of 500, so the refusal can only come from the limit: 4 owned
    // plus 5 is 9.
    row->BtBuyCallback();
    EXPECT_EQ(Toast(), WordTranslation::GetWord(595));
    // The refused purchase left the quantity at 5, so one minus gives 4.
    row->BtRemoveCallback();
    EXPECT_EQ(row->buyCount(), 4);
}

TEST_F(UIHomePVPShopTest, RowsShowLocksUnsoldTypesAndStars) {
    ASSERT_TRUE(booted);
    OpenShop(9, 1000, {}, {});
    // 1005: not sold (unlockType 1), from level 8; 1006: not sold, from level 12; 1001 sold.
    EHomeShopItem* unsold = RowOf<EHomeShopItem>(1005);
    ASSERT_NE(unsold, nullptr);
    EXPECT_FALSE(unsold->btBuy->activeSelf());
    EXPECT_FALSE(unsold->textPrice->gameObject().activeSelf());
    EXPECT_TRUE(unsold->textLockChapter->gameObject().activeSelf());
    // For a type that is not sold, the config's price column supplies the number in this text
    // instead of a cost in balls.
    EXPECT_EQ(unsold->textLockChapter->text(), eng::Format(WordTranslation::GetWord(678), unsold->config()->price));
    // Being unsold and being locked by level are separate states: 1005 opens at level 8 and the
    // home is level 9, so it has no overlay but still cannot be bought.
    EXPECT_FALSE(unsold->objLock->activeSelf());
    EHomeShopItem* locked = RowOf<EHomeShopItem>(1006);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->objLock->activeSelf());
    EXPECT_EQ(locked->textLockTip->text(), eng::Format(WordTranslation::GetWord(672), 12));
    EHomeShopItem* sold = RowOf<EHomeShopItem>(1001);
    ASSERT_NE(sold, nullptr);
    EXPECT_TRUE(sold->btBuy->activeSelf());
    EXPECT_FALSE(sold->textLockChapter->gameObject().activeSelf());
    int stars = 0;
    // Only lit stars are counted, since the parent may also hold inactive ones; an active child
    // adds 1 and an inactive one 0.
    for (eng::Transform* s : locked->starParent->transform().children()) stars += s->gameObject().activeSelf();
    EXPECT_EQ(stars, locked->config()->star);
    EXPECT_EQ(static_cast<int>(Rows<EHomeShopItem>().size()), 8) << "every monster row, locked or not";

    // The overlay of a locked row opens the item's intro.
    locked->BtTipCallback();
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uimaterialintro));
}

TEST_F(UIHomePVPShopTest, UpgradePricesAndTheOnceADayVideoUpgrade) {
    ASSERT_TRUE(booted);
    // Both types have a count of 0, which shows that a type can be upgraded without owning one in
    // stock.
    OpenShop(9, 100, {}, {{1001, 1, 0}, {1002, 6, 0}});
    shop().toggleUpgrade->set_isOn(true);
    h.Step();
    // The buy tab lists eight monsters at this level; the upgrade tab leaves out the locked ones,
    // such as 1006, which opens at level 12.
    EXPECT_EQ(static_cast<int>(Rows<EHomeUpgradeItem>().size()), 6) << "monsters unlocked at level 9";
    EHomeUpgradeItem* first = RowOf<EHomeUpgradeItem>(1001);
    EHomeUpgradeItem* sixth = RowOf<EHomeUpgradeItem>(1002);
    ASSERT_TRUE(first && sixth);
    // The price rises by one ball a level in the values checked here: level 1 costs 5, level 2
    // costs 6, level 6 costs 10 and level 7 costs 11.
    EXPECT_EQ(first->price(), 5);
    EXPECT_EQ(sixth->price(), 10);
    EXPECT_EQ(sixth->textPrice->text(), "x10");
    // 1002 is enemy 7.
    const EnemyConfig& enemy = *ConfigLoadMgr::enemyConfigMgr.GetData(sixth->config()->inGameID);
    // Level 1 has the base value, so level 6 adds five upgrade steps. The coloured part is the
    // gain of the next level.
    EXPECT_EQ(sixth->textHp->text(), "HP: " + std::to_string(enemy.hp + enemy.hpUpgrade * 5) +
                                         " (<color=#46DE74>+" + std::to_string(enemy.hpUpgrade) + "</color>)");
    EXPECT_EQ(sixth->textAtk->text(), "ATK: " + std::to_string(enemy.attack + enemy.attackUpgrade * 5) +
                                          " (<color=#46DE74>+" + std::to_string(enemy.attackUpgrade) + "</color>)");
    sixth->BtUpgradeCallback();
    EXPECT_EQ(stock(1002).lv, 7);
    EXPECT_EQ(data().energyBall(), 90);
    EXPECT_EQ(sixth->price(), 11);
    EXPECT_EQ(Stored().energyBall(), 90);

    // Three balls: the level-1 monster cannot be paid, so the video button shows.
    data().set_energyBall(3);
    // The balls were changed directly in the data, so the row is told to choose its button again:
    // 3 balls are less than the price of 5.
    first->RefreshLvAndPrice();
    EXPECT_TRUE(first->btFree->activeSelf());
    EXPECT_FALSE(first->btUpgrade->activeSelf());
    ClearToast();
    // The callback is called although its button is hidden, to show that it checks the balls
    // itself and does not rely on the button's state.
    first->BtUpgradeCallback();
    EXPECT_EQ(Toast(), WordTranslation::GetWord(594));
    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Skipped;
    eng::AdService::Get().rewardedVideo.delaySeconds = 0.2f;
    first->BtFreeCallback();
    h.RunFor(1.f);
    EXPECT_EQ(stock(1001).lv, 1) << "a video not watched to the end changes nothing";
    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Watched;
    first->BtFreeCallback();
    h.RunFor(1.f);
    EXPECT_EQ(stock(1001).lv, 2);
    EXPECT_EQ(data().energyBall(), 3) << "no balls spent";
    EXPECT_EQ(Global::GetUpgradeTimes_homeShop(1001), 1);
    // The day's count is kept per type in the player prefs, under a key that ends in the type's
    // id.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("homeShop1001"), 1);
    // Level 2 costs 6 and 3 balls are left, so the upgrade is still not payable. The video button
    // is hidden only because the day's video is used up.
    EXPECT_EQ(first->price(), 6);
    EXPECT_TRUE(first->btUpgrade->activeSelf()) << "one video a day: the upgrade button is back, not payable";
    EXPECT_FALSE(first->btFree->activeSelf());
    EXPECT_EQ(Stored().homeEditDat.size(), data().homeEditDat.size());

    // The next day's reset of the day's counters gives the video back.
    Global::ClearLocalSave();
    first->RefreshLvAndPrice();
    EXPECT_EQ(Global::GetUpgradeTimes_homeShop(1001), 0);
    EXPECT_TRUE(first->btFree->activeSelf());
}

TEST_F(UIHomePVPShopTest, TabsAndKindToggles) {
    ASSERT_TRUE(booted);
    // The length is taken before the shop opens, because the opening itself is among the events
    // counted below.
    const size_t before = SentEvents().size();
    OpenShop(9, 0, {}, {});
    const auto kindsShown = [&] {
        return std::vector<bool>{shop().toggleMonster->gameObject().activeSelf(),
                                 shop().toggleFacility->gameObject().activeSelf(),
                                 shop().toggleGarniture->gameObject().activeSelf()};
    };
    EXPECT_EQ(kindsShown(), (std::vector<bool>{true, true, true}));
    shop().toggleGarniture->set_isOn(true);
    EXPECT_EQ(static_cast<int>(Rows<EHomeShopItem>().size()), 4);
    EXPECT_NE(RowOf<EHomeShopItem>(3001), nullptr);

    shop().toggleUpgrade->set_isOn(true);
    // Garniture was chosen before, so the upgrade tab has to move the choice to monsters before it
    // hides the other two toggles.
    EXPECT_TRUE(shop().toggleMonster->isOn());
    EXPECT_EQ(kindsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Rows<EHomeShopItem>().empty());
    EXPECT_FALSE(Rows<EHomeUpgradeItem>().empty());

    shop().toggleBuy->set_isOn(true);
    EXPECT_EQ(kindsShown(), (std::vector<bool>{true, true, true}));
    // Eight rows and not garniture's four: going back to the buy tab keeps the monster kind that
    // the upgrade tab had set.
    EXPECT_EQ(static_cast<int>(Rows<EHomeShopItem>().size()), 8);

    // Closed on the upgrade tab, it opens on the buy tab again.
    shop().toggleUpgrade->set_isOn(true);
    shop().BtCloseCallback();
    EXPECT_FALSE(panels().panel_uihomepvpshop->activeSelf());
    panels().panel_uihomepvpshop->SetActive(true);
    // No frame is stepped between the showing and these checks, so the reset to the buy tab has to
    // happen in the showing itself.
    EXPECT_TRUE(shop().toggleBuy->isOn());
    EXPECT_EQ(kindsShown(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(Rows<EHomeShopItem>().empty());

    h.RunFor(2.2f);
    const std::vector<std::string> all = SentEvents();
    const std::vector<std::string> sent(all.begin() + static_cast<long>(before), all.end());
    EXPECT_EQ(Count(sent, "baseshop"), 1) << "once per install";
    EXPECT_EQ(Count(sent, "baseshoptime"), 2) << "every showing";
}

TEST_F(UIHomePVPShopTest, TheEditorsShopShowsTheGridsItemsAndItsBarsFollowTheShop) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Open(9, {Cabin({{0, 1001}})}, {{1001, 1, 1}}));
    data().set_energyBall(1000);
    ASSERT_TRUE(PressEntry(1001));
    MoveTo(ScreenOfCell(27), 1);
    // Releasing over cell 27 places the only stocked item. Two are now placed and none is in
    // stock, which gives the "x2" below.
    Pointer(ScreenOfCell(27), false);
    editor().BtShopCallback();
    h.Step();
    EXPECT_TRUE(panels().panel_uihomepvpshop->activeSelf());
    EHomeShopItem* row = RowOf<EHomeShopItem>(1001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->textHasCount->text(), "x2") << "the placed items include the one just dropped";
    row->BtBuyCallback();
    EXPECT_EQ(stock(1001).count, 1);
    h.Step();
    EXPECT_EQ(Entry(1001), nullptr) << "the bars change only when the shop closes";
    shop().BtCloseCallback();
    h.Step();
    ASSERT_NE(Entry(1001), nullptr);
    EXPECT_EQ(Entry(1001)->textCount->text(), "x1");
}

TEST_F(UIHomePVPShopTest, AWatchedVideoUpgradesTheTypeEvenWhenItsRowIsRebuiltMeanwhile) {
    ASSERT_TRUE(booted);
    OpenShop(9, 0, {}, {{1001, 1, 0}});
    shop().toggleUpgrade->set_isOn(true);
    h.Step();
    EHomeUpgradeItem* row = RowOf<EHomeUpgradeItem>(1001);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->btFree->activeSelf());
    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Watched;
    eng::AdService::Get().rewardedVideo.delaySeconds = 0.3f;
    row->BtFreeCallback();
    // From here on the row pointer must not be used.
    shop().toggleBuy->set_isOn(true);  // the row is destroyed before the video ends
    h.RunFor(1.f);
    EXPECT_EQ(stock(1001).lv, 2);
    EXPECT_EQ(Global::GetUpgradeTimes_homeShop(1001), 1);
    // Starts at 0, so a type that is absent from the stored data fails the check as well.
    int storedLv = 0;
    for (const HomeEditEleDat& d : Stored().homeEditDat)
        if (d.id == 1001) storedLv = d.lv;
    EXPECT_EQ(storedLv, 2) << "and written";
}
