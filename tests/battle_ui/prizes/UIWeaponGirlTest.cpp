// The equipment seller opened directly: the weighted offer, a lack of diamonds, a purchase, the
// seller without stock, and the time-limited copy of the panel.
#include <algorithm>
#include <map>

#include "battle_ui/prizes/PrizesFixture.h"
#include "menus/equip/EquipItem.h"

using namespace prizes_test;

namespace {

// Each test fills the seller's table first and opens the panel afterwards, because the pool of
// offers is built from the table at the first opening and then kept.
class UIWeaponGirlTest : public PrizesTest {
protected:
    UIWeaponGirl& seller() { return *panels().panel_uiweapongirl->GetComponent<UIWeaponGirl>(); }
    // Replaces the seller's stock by (equipment id, weight, price) triples.
    void Stock(std::initializer_list<std::array<int, 3>> rows) {
        // The table is shared by the whole program, so it is emptied first; otherwise rows already
        // loaded would mix into the draws and the expected shares would not hold.
        auto& table = ConfigLoadMgr::equipGirlMgr;
        table.Clear();
        for (const auto& r : rows) {
            EquipGirlConfig row;
            row.id = r[0];
            row.lotteryRatio = r[1];
            row.price = r[2];
            table.Add(row);
        }
    }
    int Copies(int equipId) {
        // Only level 1 pieces count, the level at which the seller hands them out. Callers compare
        // the number before and after a purchase, so pieces owned from the start do not matter.
        return static_cast<int>(std::count_if(data().equipDatPool.begin(), data().equipDatPool.end(),
                                              [equipId](const EquipDat& d) { return d.equipId == equipId && d.lv == 1; }));
    }
};

}  // namespace

TEST_F(UIWeaponGirlTest, TheOfferDrawsByWeightWithRepeats) {
    ASSERT_TRUE(booted);
    Stock({{2003, 3, 60}, {2009, 1, 70}, {2015, 0, 80}});
    std::map<int, int> drawn;
    int repeats = 0;
    for (int visit = 0; visit < 200; ++visit) {
        Open(panels().panel_uiweapongirl);
        const int a = seller().offered(0), b = seller().offered(1), c = seller().offered(2);
        for (int id : {a, b, c}) ++drawn[id];
        // Adds one for a visit in which at least two of the three slots hold the same id, however
        // many pairs match.
        repeats += a == b || b == c || a == c;
        // Closing the panel makes the next Open a new visit with a fresh draw.
        panels().panel_uiweapongirl->SetActive(false);
    }
    // Each id stands in the pool as often as its weight: 3 entries for 2003, 1 for 2009 and none
    // for 2015.
    EXPECT_EQ(seller().equipPool().size(), 4u);  // filled once, kept for later visits
    EXPECT_EQ(drawn.count(2015), 0u);
    // 200 visits with 3 slots each make 600 draws, all of them from the two weighted ids.
    EXPECT_EQ(drawn[2003] + drawn[2009], 600);
    // The weights 3 and 1 suggest about 450 draws against 150. The bounds accept 424 to 474 draws
    // of 2003, which leaves room for chance.
    const float ratio = static_cast<float>(drawn[2003]) / static_cast<float>(drawn[2009]);
    EXPECT_GT(ratio, 2.4f);
    EXPECT_LT(ratio, 3.8f);
    EXPECT_GT(repeats, 0);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(UIWeaponGirlTest, ALackKeepsTheOfferAndAPurchaseGrantsThePieceClosesAndSaves) {
    ASSERT_TRUE(booted);
    Stock({{2003, 1, 60}, {2009, 1, 70}});
    // 50 is below both prices, so the purchase fails whichever piece the slot has drawn.
    data().set_diamond(50);
    Open(panels().panel_uiweapongirl);
    // Slots count from 0 and the buttons from 1, so slot 1 belongs to BtBuy2Callback.
    const int id = seller().offered(1);
    EXPECT_EQ(seller().equips[1]->dat().lv, 1);
    EXPECT_EQ(seller().textPrice[1]->text(), id == 2003 ? "x60" : "x70");
    const int before = Copies(id);
    seller().BtBuy2Callback();
    EXPECT_TRUE(Shown(panels().panel_uiweapongirl));
    EXPECT_TRUE(Shown(panels().panel_uilackofdiamondingame));
    EXPECT_EQ(seller().offered(1), id);
    EXPECT_EQ(data().diamond(), 50);
    EXPECT_EQ(Copies(id), before);
    panels().panel_uilackofdiamondingame->SetActive(false);

    // With the old save gone, a file found after the purchase can only have been written since.
    std::filesystem::remove(SaveFile());
    data().set_diamond(100);
    seller().BtBuy2Callback();
    EXPECT_EQ(data().diamond(), id == 2003 ? 40 : 30);
    EXPECT_EQ(Copies(id), before + 1);
    EXPECT_FALSE(Shown(panels().panel_uiweapongirl));
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(UIWeaponGirlTest, WithoutWeightOnlyCloseShows) {
    ASSERT_TRUE(booted);
    // A weight of 0 gives the row no entry in the pool, so nothing can be drawn and each slot
    // reports id 0.
    Stock({{2003, 0, 60}});
    Open(panels().panel_uiweapongirl);
    for (int k = 0; k < UIWeaponGirl::kSlots; ++k) {
        EXPECT_FALSE(seller().btBuy[static_cast<size_t>(k)]->activeSelf());
        EXPECT_EQ(seller().offered(k), 0);
    }
    EXPECT_TRUE(seller().btClose->activeSelf());
    seller().BtCloseCallback();
    EXPECT_FALSE(Shown(panels().panel_uiweapongirl));
}

TEST_F(UIWeaponGirlTest, TheTimeLimitedPanelSellsTheSameWay) {
    ASSERT_TRUE(booted);
    // With a single weighted row each slot must offer 2027. The price equals the diamonds held,
    // which is enough and leaves 0.
    Stock({{2027, 1, 50}});
    data().set_diamond(50);
    auto* timed = panels().panel_uiweapongirl_timelimit->GetComponent<UIWeaponGirl_timeLimit>();
    ASSERT_NE(timed, nullptr);
    Open(panels().panel_uiweapongirl_timelimit);
    EXPECT_EQ(timed->offered(2), 2027);
    const int before = Copies(2027);
    timed->BtBuy3Callback();
    EXPECT_EQ(data().diamond(), 0);
    EXPECT_EQ(Copies(2027), before + 1);
    EXPECT_FALSE(Shown(panels().panel_uiweapongirl_timelimit));
}
