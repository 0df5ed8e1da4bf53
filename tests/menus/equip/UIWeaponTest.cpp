// The equipment tab: the list key and its stable order, the list and block layout, the
// synthesis mark, the slots' upgrade marks, the sort button, the stats line and the icon's
// colours.
#include <algorithm>
#include <string>
#include <vector>

#include "core/config/WordTranslation.h"
#include "core/ui/GoodsItem.h"
#include "engine/codec/Text.h"
#include "menus/UIMain.h"
#include "EquipTestSupport.h"
#include "support/UiBounds.h"

using namespace equip_test;

namespace {

// Drives the equipment tab by changing the game data and then reading what the tab shows. Most
// tests write the pool, the worn slots or the sort order straight into data() and then send
// eventGetEquip or eventUseEquip, because the expectations read the widgets the tab refreshes on
// those events. Others go through the Pool and Wear helpers, a click on the sort button or a
// direct call on the tab's own item. Loops over cases share one booted game, so a case that
// depends on the pool or the slots sets them anew before its event.
class UIWeaponTest : public EquipTest {};

}  // namespace

TEST_F(UIWeaponTest, ListKeyWeighsColourOrKindFirst) {
    ASSERT_TRUE(booted);
    // The smaller key leads. All four expected keys fit id + lv + 2000 * first criterion + 200 *
    // second, with colour counted as 10 - colour so that higher grades come first. Colour first:
    // 2005 + 3 + 2000 * 6 + 200 * 1 = 14208 against 2010 + 1 + 2000 * 5 + 200 * 2 = 12411. Kind
    // first swaps the two weights: 2005 + 3 + 2000 * 1 + 200 * 6 = 5208.
    struct Case {
        int colour, kind, lv, id, rankType, key;
    };
    const Case cases[] = {
        {4, 1, 3, 2005, 0, 14208}, {5, 2, 1, 2010, 0, 12411},  // colour first: the clothes lead
        {4, 1, 3, 2005, 1, 5208},  {5, 2, 1, 2010, 1, 7011},   // kind first: the weapon leads
    };
    for (const Case& c : cases) {
        // Colour and kind are written into the config row, so the expected keys depend on the
        // case's numbers and not on what the loaded table holds for these ids.
        RowPatch<EquipConfig> row(ConfigLoadMgr::equipConfigMgr, c.id);
        row->colour = c.colour;
        row->kind = c.kind;
        EquipDat dat(c.id, c.lv);
        EXPECT_EQ(UIWeapon::SortKey(dat, c.rankType), c.key) << c.id << " order " << c.rankType;
    }
}

TEST_F(UIWeaponTest, PoolIsStoredInTheShownOrderAndEqualKeysKeepTheirOrder) {
    ASSERT_TRUE(booted);
    // The pieces go in as weapon, glove, clothes, glove, which matches neither expected order, so
    // both cases need a real sort. The twins share config id and level and therefore their key;
    // only their piece ids tell them apart.
    const EquipDat weapon = Pool(kWeaponPurple, 3);
    const EquipDat twinA = Pool(kGloveWhite, 2);
    const EquipDat clothes = Pool(kClothesGold, 1);
    const EquipDat twinB = Pool(kGloveWhite, 2);
    struct Case {
        int rankType;
        std::vector<std::string> order;
    };
    // Colour first: gold clothes, purple weapon, white gloves; kind first: weapon, clothes, gloves.
    const Case cases[] = {
        {0, {clothes.id, weapon.id, twinA.id, twinB.id}},
        {1, {weapon.id, clothes.id, twinA.id, twinB.id}},
    };
    for (const Case& c : cases) {
        data().equipRankType = c.rankType;
        // Changing equipRankType sorts nothing by itself here. The event makes the tab reorder the
        // stored pool, checked first, and rebuild its list, checked after it.
        GameDataMgr::eventGetEquip.SendEvent();
        EXPECT_EQ(PoolIds(), c.order) << "order " << c.rankType;
        std::vector<std::string> shown;
        for (EquipItem* item : ListItems()) shown.push_back(item->dat().id);
        EXPECT_EQ(shown, c.order) << "order " << c.rankType;
    }
    // Twins swapped in the pool stay swapped: a sort never reorders equal keys.
    std::swap(data().equipDatPool[2], data().equipDatPool[3]);
    // The loop ended with kind first, so weapon and clothes stay in front and the swapped twins
    // sit at indexes 2 and 3.
    GameDataMgr::eventGetEquip.SendEvent();
    EXPECT_EQ(PoolIds(), (std::vector<std::string>{weapon.id, clothes.id, twinB.id, twinA.id}));
}

TEST_F(UIWeaponTest, RowsSizeTheContentAndPlaceTheMaterials) {
    ASSERT_TRUE(booted);
    struct Case {
        int pieces;
        float height, materialY;
    };
    // Five to a row; an empty pool has no row.
    const Case cases[] = {{0, 2000.f, -1300.f}, {1, 2215.f, -1515.f}, {5, 2215.f, -1515.f}, {6, 2430.f, -1730.f}};
    // Each row adds 215 to the content height and moves the material block down by the same
    // amount, from a base of 2000 and -1300. Six pieces take two rows: 2000 + 2 * 215 = 2430 and
    // -1300 - 2 * 215 = -1730.
    for (const Case& c : cases) {
        data().equipDatPool.clear();
        for (int i = 0; i < c.pieces; ++i) data().equipDatPool.emplace_back(kWeaponWhite, 1);
        GameDataMgr::eventGetEquip.SendEvent();
        EXPECT_EQ(tab().content->sizeDelta().y, c.height) << c.pieces;
        EXPECT_EQ(tab().materialParent->anchoredPosition(), eng::Vector2(0.f, c.materialY)) << c.pieces;
        EXPECT_EQ(ListItems().size(), static_cast<size_t>(c.pieces));
        // The block's title and counters lie below the list's last row.
        h.Step();
        // Starting from the sort button gives a bound even when the list is empty. Y grows
        // upwards, so the lowest row has the smallest bottom.
        float listBottom = test::BoxOf(tab().btSort.get()).bottom;
        for (EquipItem* item : ListItems()) listBottom = std::min(listBottom, test::BoxOf(&item->gameObject()).bottom);
        eng::GameObject* title = test::Harness::Find(
            "Global/Canvas/Panel_UIMain/Pages/Content/Page1/Scroll/Content/MaterialParent/Title");
        ASSERT_NE(title, nullptr);
        EXPECT_LE(test::BoxOf(title).top, listBottom) << c.pieces;
        for (GoodsItem* counter : {tab().material_weapon.get(), tab().material_pet.get()})
            EXPECT_FALSE(test::BoxOf(&counter->gameObject()).Overlaps(test::BoxOf(title))) << c.pieces;
    }
}

TEST_F(UIWeaponTest, WithAnEmptyListTheMaterialCountersShowAboveTheTabBar) {
    ASSERT_TRUE(booted);
    data().equipDatPool.clear();
    GameDataMgr::eventGetEquip.SendEvent();
    ShowTab();
    const test::CanvasBox view = test::BoxOf(test::Harness::Find("Global/Canvas/Panel_UIMain/Pages"));
    const test::CanvasBox tabs = test::BoxOf(test::Harness::Find("Global/Canvas/Panel_UIMain/DownBanner"));
    ASSERT_TRUE(view.valid() && tabs.valid());
    for (GoodsItem* counter : {tab().material_weapon.get(), tab().material_clothes.get(), tab().material_gloves.get(),
                               tab().material_pet.get()}) {
        ASSERT_NE(counter, nullptr);
        const test::CanvasBox box = test::BoxOf(&counter->gameObject());
        EXPECT_TRUE(box.Inside(view)) << box << " in " << view;
        EXPECT_FALSE(box.Overlaps(tabs)) << box << " under " << tabs;
        // The count label has a box of its own, so the counter fitting the view does not prove
        // that its number does.
        EXPECT_TRUE(test::BoxOf(&counter->count->gameObject()).Inside(view));
    }
}

TEST_F(UIWeaponTest, SynthesisMarkCountsPooledThenWornCopies) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        int id;
        int worn;    // copies worn in the glove slots
        int pooled;  // copies in the pool
        bool mark;
    };
    // Three copies are needed, and worn ones count: two worn plus one pooled shows the mark. The
    // same total of a piece without nextId does not, since there is nothing to make from it.
    const Case cases[] = {
        {"two worn and one pooled", kGloveWhite, 2, 1, true},
        {"worn pieces alone, empty pool", kGloveWhite, 2, 0, false},
        {"three pooled", kGloveWhite, 0, 3, true},
        {"three of a piece without nextId", kGloveTop, 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Slots and pool carry over from the previous case, so both are emptied before the copies
        // are placed.
        for (auto& slot : data().equipUsed) slot.reset();
        data().equipDatPool.clear();
        // The glove slots are 2 and 3, hence the offset and at most two worn copies.
        for (int i = 0; i < c.worn; ++i) data().equipUsed[static_cast<size_t>(2 + i)] = EquipDat(c.id, 1);
        for (int i = 0; i < c.pooled; ++i) data().equipDatPool.emplace_back(c.id, 1);
        GameDataMgr::eventUseEquip.SendEvent();
        EXPECT_EQ(Shown(tab().synthTip), c.mark);
    }
}

TEST_F(UIWeaponTest, UpgradeMarksNeedMaterialsCoinsAndALevelBelowTheMaximum) {
    ASSERT_TRUE(booted);
    const int maxLv = ConfigLoadMgr::equipConfigMgr.GetData(kWeaponPurple)->maxLv;
    const EquipUpgradeConfig& price = *ConfigLoadMgr::equipUpgradeConfigMgr.GetData(5);
    struct Case {
        const char* what;
        int lv, materials, coins;
        bool mark;
    };
    // The price row is looked up by the piece's current level, 5. Having exactly the price is
    // enough, and one unit less of either hides the mark. The last case has plenty of both, so
    // only the level can hide it.
    const Case cases[] = {
        {"enough of both", 5, price.materialCount, price.coinCount, true},
        {"one material short", 5, price.materialCount - 1, price.coinCount, false},
        {"one coin short", 5, price.materialCount, price.coinCount - 1, false},
        {"at the maximum level", maxLv, 1000, 10000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().set_upgradeMaterial_weapon(c.materials);
        data().set_coin(c.coins);
        // Wear comes after the materials and coins because the marks are read right after it, with
        // no further event sent here.
        Wear(kWeaponPurple, c.lv, 0);
        EXPECT_EQ(Shown(tab().upgradeTips[0]), c.mark);
        EXPECT_EQ(Shown(UIMain::Instance()->tip_equipUpgrade), c.mark);
        EXPECT_EQ(tab().equip_pos[0]->lv->text(), "lv." + std::to_string(c.lv));
    }
    // An empty slot hides its item and its mark.
    data().equipUsed[0].reset();
    GameDataMgr::eventUseEquip.SendEvent();
    EXPECT_FALSE(tab().equip_pos[0]->gameObject().activeSelf());
    EXPECT_FALSE(Shown(tab().upgradeTips[0]));
}

TEST_F(UIWeaponTest, SortButtonFlipsTheOrderTwiceWithoutSaving) {
    ASSERT_TRUE(booted);
    Pool(kWeaponPurple, 3);
    Pool(kClothesGold, 1);
    ShowTab();
    // Forgets any save made during the setup, so the check at the end covers only the two clicks.
    ForgetSave();
    const std::string kColour = WordTranslation::GetWord(147), kKind = WordTranslation::GetWord(148);
    EXPECT_EQ(tab().textSort->text(), kColour);
    ASSERT_TRUE(h.Click(std::string(kTabPath) + "btSort"));
    EXPECT_EQ(data().equipRankType, 1);
    EXPECT_EQ(tab().textSort->text(), kKind);
    // The front of the pool shows that the click sorted it too: kind 1 is the weapon, and the
    // second click brings back the gold clothes, kind 2.
    EXPECT_EQ(ConfigLoadMgr::equipConfigMgr.GetData(data().equipDatPool.front().equipId)->kind, 1);
    ASSERT_TRUE(h.Click(std::string(kTabPath) + "btSort"));
    EXPECT_EQ(data().equipRankType, 0);
    EXPECT_EQ(tab().textSort->text(), kColour);
    EXPECT_EQ(ConfigLoadMgr::equipConfigMgr.GetData(data().equipDatPool.front().equipId)->kind, 2);
    EXPECT_FALSE(Saved());
}

TEST_F(UIWeaponTest, StatsLineShowsTheHerosHpAttackAndFightValue) {
    ASSERT_TRUE(booted);
    Property& p = *hero().property();
    Wear(kWeaponPurple, 10, 0);
    p.CalcProperty();
    // The expected texts come from the hero's current values put into the translated templates, so
    // the test holds whatever the config tables give for this weapon.
    EXPECT_EQ(tab().textHp->text(), eng::Format(WordTranslation::GetWord(145), p.hpLimit()));
    EXPECT_EQ(tab().textAtk->text(), eng::Format(WordTranslation::GetWord(146), p.attack()));
    EXPECT_EQ(tab().textFight->text(),
              eng::Format(WordTranslation::GetWord(474), " <color=#ffffff><size=46>" +
                                                             std::to_string(Global::GetFightValue(p.hpLimit(), p.attack())) +
                                                             "</size></color>"));
}

TEST_F(UIWeaponTest, IconPaintsByColourAndShowsAPieceWithoutRowAsLevelOnly) {
    ASSERT_TRUE(booted);
    EquipItem& item = *tab().equip_pos[0];
    struct Case {
        int id;
        std::string bg, fg;
    };
    // Background and frame are checked separately because they need not share a grade: 2005 pairs
    // the purple background with the gold frame.
    const Case cases[] = {
        {2001, item.sp_bg_white, item.sp_fg_white},   {2002, item.sp_bg_green, item.sp_fg_green},
        {2003, item.sp_bg_blue, item.sp_fg_blue},     {2004, item.sp_bg_purple, item.sp_fg_purple},
        {2005, item.sp_bg_purple, item.sp_fg_gold},   {2006, item.sp_bg_gold, item.sp_fg_gold},
    };
    for (const Case& c : cases) {
        EquipDat dat(c.id, 7);
        item.SetEquip(dat);
        EXPECT_EQ(item.bg->sprite(), c.bg) << c.id;
        EXPECT_EQ(item.fg->sprite(), c.fg) << c.id;
        EXPECT_EQ(item.icon->sprite(), "Equip/" + std::string(ConfigLoadMgr::equipConfigMgr.GetData(c.id)->icon));
    }
    // A colour outside the grades leaves the pictures; a piece without its row keeps its level.
    {
        RowPatch<EquipConfig> row(ConfigLoadMgr::equipConfigMgr, 2003);
        row->colour = 9;
        item.SetEquip(EquipDat(2003, 1));
        // Gold is left over from 2006, the last case of the loop, so this expectation depends on
        // that case staying last.
        EXPECT_EQ(item.bg->sprite(), item.sp_bg_gold);
    }
    // Cleared so that the id found in the log below must come from this SetEquip call.
    h.log().Clear();
    item.SetEquip(EquipDat(2999, 4));
    EXPECT_EQ(item.lv->text(), "lv.4");
    EXPECT_EQ(item.icon->sprite(), "");
    EXPECT_FALSE(item.config().has_value());
    EXPECT_NE(h.log().text().find("2999"), std::string::npos);
}
