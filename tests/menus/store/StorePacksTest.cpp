// The store's packs and the daily gift: gold pack sizes from the income rate, the buy popups,
// their analytics, and the gift's seven goods for a video.
#include <string>
#include <vector>

#include "core/config/ConfigLoadMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UIGoodsPrompt.h"
#include "menus/offline/OfflineEarnings.h"
#include "menus/store/EnergyItem.h"
#include "menus/store/GoldCoinItem.h"
#include "menus/store/UIEnergyBuy.h"
#include "menus/store/UIGift.h"
#include "menus/store/UIGoldBuy.h"
#include "player/stats/TalentCtrl.h"
#include "StoreTestSupport.h"

using namespace store_test;

namespace {

// GoldRows and EnergyRows return pointers to rows that the scene owns, in child order, passing
// over children without the component. They must not be used after the store rebuilds its rows.
class StorePacksTest : public StoreTest {
protected:
    std::vector<GoldCoinItem*> GoldRows() {
        std::vector<GoldCoinItem*> rows;
        for (eng::Transform* child : store().goldCoinParent->transform().children())
            if (auto* row = child->gameObject().GetComponent<GoldCoinItem>()) rows.push_back(row);
        return rows;
    }
    std::vector<EnergyItem*> EnergyRows() {
        std::vector<EnergyItem*> rows;
        for (eng::Transform* child : store().energyParent->transform().children())
            if (auto* row = child->gameObject().GetComponent<EnergyItem>()) rows.push_back(row);
        return rows;
    }
    // Copies a configured row and overrides three fields, so the remaining fields keep real values
    // and the table itself is untouched.
    static IAPGoldCoinConfig GoldPack(int id, int hours, int price) {
        IAPGoldCoinConfig row = ConfigLoadMgr::iapGoldCoinConfigMgr.list.front();
        row.id = id;
        row.count = hours;
        row.price = price;
        return row;
    }
    int PromptIcons() { return UIGoodsPrompt::Instance()->goodsParent->transform().childCount(); }
    // The event index of a gold purchase is 72 plus the pack id, so packs 1 to 3 use 73 to 75.
    static bool AnyGoldAnalytics() {
        for (int i = 73; i <= 75; ++i)
            if (SentOnce(i)) return true;
        return false;
    }
};

}  // namespace

TEST_F(StorePacksTest, GoldPacksAreHoursOfIncomeAndFollowTalentUpgrades) {
    ASSERT_TRUE(booted);
    EXPECT_TRUE(store().title_coin->activeSelf());
    EXPECT_TRUE(store().goldCoinParent->activeSelf());
    std::vector<GoldCoinItem*> rows = GoldRows();
    ASSERT_EQ(rows.size(), ConfigLoadMgr::iapGoldCoinConfigMgr.list.size());
    ASSERT_EQ(EnergyRows().size(), ConfigLoadMgr::iapEnergyConfigMgr.list.size());
    rows.front()->Init(GoldPack(1, 2, 50));
    // The pack holds two hours, 120 minutes. Levels 0 and 1 both earn 2 coins a minute, giving
    // 240; level 5 earns 10, giving 1200.
    struct Case {
        int talentLv, coins;
    };
    for (const Case& c : {Case{0, 240}, Case{1, 240}, Case{5, 1200}}) {
        data().talentLv[OfflineEarnings::kIncomeTalent] = c.talentLv;
        // The level was written directly into the record, which tells no row about it, so the
        // count is recomputed by hand.
        rows.front()->CalcCoinCount();
        EXPECT_EQ(rows.front()->coinCount, c.coins) << c.talentLv;
        EXPECT_EQ(rows.front()->count->text(), std::to_string(c.coins));
    }
    // An upgrade recomputes every row at once.
    data().talentLv[OfflineEarnings::kIncomeTalent] = 5;
    TalentCtrl::Instance()->Upgrade(OfflineEarnings::kIncomeTalent);
    // The upgrade takes the level from 5 to 6, which is 12 coins a minute. The two-hour pack in
    // the first row then holds 12 * 2 * 60 = 1440.
    for (GoldCoinItem* row : rows) EXPECT_EQ(row->coinCount, 12 * row->config->count * 60) << row->config->id;
}

TEST_F(StorePacksTest, BuyingGoldTakesDiamondsOnceAndKeepsTheCountItOpenedWith) {
    ASSERT_TRUE(booted);
    std::vector<GoldCoinItem*> rows = GoldRows();
    ASSERT_GE(rows.size(), 2u);
    data().talentLv[OfflineEarnings::kIncomeTalent] = 0;
    // Brings the row in line with level 0 before the click, because the popup takes over the count
    // the row has at that moment.
    rows[0]->CalcCoinCount();
    rows[0]->OnClick();
    UIGoldBuy& popup = *UIGoldBuy::Instance();
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uigoldbuy));
    // A copy of the row's config and the count on opening, kept for comparison after the upgrades
    // have changed the rows.
    const IAPGoldCoinConfig first = *rows[0]->config;
    const int opened = rows[0]->coinCount;
    EXPECT_EQ(popup.textPrice->text(), std::to_string(first.price));
    // A second pack while the popup is open does nothing.
    rows[1]->OnClick();
    EXPECT_EQ(popup.config->id, first.id);
    // An upgrade meanwhile changes the rows but not the open popup.
    TalentCtrl::Instance()->Upgrade(OfflineEarnings::kIncomeTalent);
    // Two upgrades are needed: level 1 earns the same as level 0, so only the step to level 2
    // changes the count, doubling it.
    TalentCtrl::Instance()->Upgrade(OfflineEarnings::kIncomeTalent);
    EXPECT_NE(rows[0]->coinCount, opened);
    // Too few diamonds: the prompt, the popup stays, nothing changes.
    data().set_diamond(first.price - 1);
    const int coins = data().coin();
    popup.BtBuyCallback();
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigoldbuy));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiprompt));
    EXPECT_EQ(data().coin(), coins);
    data().set_diamond(first.price + 5);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIGoldBuy/Box/btBuy"));
    EXPECT_EQ(data().diamond(), 5);
    // The coins granted are the count from the opening, not the larger one the row shows by now.
    // The 5 diamonds left show that the price was taken once.
    EXPECT_EQ(data().coin(), coins + opened);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uigoldbuy));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigoodsprompt));
    EXPECT_EQ(PromptIcons(), 1);
    EXPECT_TRUE(SentOnce(72 + first.id));
}

TEST_F(StorePacksTest, APackBeyondTheThirdSellsWithoutAnalytics) {
    ASSERT_TRUE(booted);
    UIGoldBuy::Instance()->Init(GoldPack(4, 2, 10), 240);
    // Exactly the price: having just enough is accepted and leaves 0.
    data().set_diamond(10);
    const int coins = data().coin();
    UIGoldBuy::Instance()->BtBuyCallback();
    EXPECT_EQ(data().coin(), coins + 240);
    EXPECT_EQ(data().diamond(), 0);
    EXPECT_FALSE(AnyGoldAnalytics());

    IAPEnergyConfig energy = ConfigLoadMgr::iapEnergyConfigMgr.list.front();
    // Changes the id in a local copy only. Energy packs 1 to 3 have two events each, 179 to 184,
    // and a fourth pack must send none of them.
    energy.id = 4;
    UIEnergyBuy::Instance()->Init(energy);
    data().set_diamond(energy.price);
    UIEnergyBuy::Instance()->BtBuyCallback();
    for (int i = 179; i <= 184; ++i) EXPECT_FALSE(SentOnce(i)) << i;
}

TEST_F(StorePacksTest, BuyingEnergyBallsGrantsTheCount) {
    ASSERT_TRUE(booted);
    std::vector<EnergyItem*> rows = EnergyRows();
    ASSERT_FALSE(rows.empty());
    // Opens the last pack and then clicks the first, so a popup that took the second click would
    // show a different id.
    const IAPEnergyConfig pack = *rows.back()->config;
    rows.back()->OnClick();
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uienergybuy));
    rows.front()->OnClick();  // no second popup
    EXPECT_EQ(UIEnergyBuy::Instance()->config->id, pack.id);
    data().set_diamond(pack.price);
    const int balls = data().energyBall();
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIEnergyBuy/Box/btBuy"));
    EXPECT_EQ(data().energyBall(), balls + pack.count);
    EXPECT_EQ(data().diamond(), 0);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uienergybuy));
    // The purchase event is 177 plus twice the pack id: 179 for pack 1, 181 for pack 2.
    EXPECT_TRUE(SentOnce(177 + 2 * pack.id));
    // Closing changes nothing.
    panels().panel_uigoodsprompt->SetActive(false);
    rows.front()->OnClick();
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIEnergyBuy/Box/btClose"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uienergybuy));
    EXPECT_EQ(data().energyBall(), balls + pack.count);
}

TEST_F(StorePacksTest, TheDailyGiftGrantsSevenGoodsInOnePopupForAVideo) {
    ASSERT_TRUE(booted);
    panels().panel_uigift->SetActive(true);
    h.Step();
    UIGift& gift = *panels().panel_uigift->GetComponent<UIGift>();
    EXPECT_EQ(gift.goodsParent->transform().childCount(), 7);
    // Declined: nothing.
    Video(eng::RewardedVideoOutcome::Skipped);
    // Taken once and used for both attempts, so whatever a skipped video granted would also upset
    // the sums after the watched one.
    const int diamonds = data().diamond(), coins = data().coin(), pvp = data().pvp_ticket();
    const int materials[] = {data().upgradeMaterial_weapon(), data().upgradeMaterial_clothes(),
                             data().upgradeMaterial_gloves(), data().upgradeMaterial_pet()};
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIGift/Box/btGet"));
    // Half a second outlasts the 0.2 s the fixture sets as the video's delay, so the outcome has
    // arrived before the checks.
    h.RunFor(0.5f);
    EXPECT_EQ(data().diamond(), diamonds);
    EXPECT_FALSE(data().gift_geted());
    // The panel stays open after a skipped video, and the same button works again for the second
    // attempt.
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigift));

    Video(eng::RewardedVideoOutcome::Watched);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIGift/Box/btGet"));
    h.RunFor(0.5f);
    EXPECT_EQ(data().diamond(), diamonds + 30);
    EXPECT_EQ(data().coin(), coins + 1200);
    EXPECT_EQ(data().upgradeMaterial_weapon(), materials[0] + 3);
    EXPECT_EQ(data().upgradeMaterial_clothes(), materials[1] + 2);
    EXPECT_EQ(data().upgradeMaterial_gloves(), materials[2] + 2);
    EXPECT_EQ(data().upgradeMaterial_pet(), materials[3] + 3);
    EXPECT_EQ(data().pvp_ticket(), pvp + 2);
    EXPECT_TRUE(data().gift_geted());
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uigift));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigoodsprompt));
    // One icon for each kind of good: diamonds, coins, four upgrade materials and PVP tickets.
    EXPECT_EQ(PromptIcons(), 7);
    EXPECT_TRUE(SentOnce(87));
}
