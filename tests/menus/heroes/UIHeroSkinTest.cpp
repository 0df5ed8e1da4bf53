// The cosmetics panel: skin previews undone on leaving, the reset of the hero being left, buying
// for skin chips and diamonds, rows not for sale, default skins, and previews that a save, a
// load or the return to the login state must not keep, the check marks, and rows that fit the
// screen.
#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/ui/HorizontalLayoutGroupCustom.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "menus/heroes/UIHero.h"
#include "menus/skins/EHeroItem_bloodBar.h"
#include "menus/skins/EHeroItem_footprint.h"
#include "menus/skins/EHeroItem_skin.h"
#include "menus/skins/UIHeroSkin.h"
#include "HeroesFixture.h"
#include "support/UiBounds.h"

using namespace heroes_test;

namespace {

// Drives the cosmetics panel mostly through its rows' callbacks, with real taps where the tap
// itself matters. A preview is written straight into the live record, while the panel's
// skinIdCache and heroIdCache keep the choice to return to. The tests therefore compare three
// places: the record, those caches and the save file.
class UIHeroSkinTest : public HeroesTest {
protected:
    UIHeroSkin& panel() { return *UIHeroSkin::Instance(); }
    GameDataMgr& mgr() { return *GameDataMgr::Instance(); }
    void Open(int hero) {
        panel().Show(*ConfigLoadMgr::roleConfigMgr.GetData(hero));
        h.Step();  // the rows bind their buttons
    }
    // Searches the rows the panel has built, skipping empty slots, and gives null for an id
    // without a row. Skin ids carry their hero in the hundreds: 4 belongs to hero 0, 101 to hero
    // 1.
    EHeroItem_skin* Skin(int id) {
        for (auto& item : panel().items_skin)
            if (item && item->config->id == id) return item.get();
        return nullptr;
    }
    EHeroItem_bloodBar* Bar(int id) {
        for (auto& item : panel().items_bloodBar)
            if (item && item->config->id == id) return item.get();
        return nullptr;
    }
    EHeroItem_footprint* Footprint(int id) {
        for (auto& item : panel().items_footprint)
            if (item && item->config->id == id) return item.get();
        return nullptr;
    }
};

}  // namespace

TEST_F(UIHeroSkinTest, DefaultSkinsAreTheHeroTimesAHundredForEveryHero) {
    ASSERT_TRUE(booted);
    EXPECT_EQ(UIHeroSkin::DefaultSkin(0), 0);
    EXPECT_EQ(UIHeroSkin::DefaultSkin(3), 300);
    EXPECT_EQ(UIHeroSkin::DefaultSkin(10), 1000) << "not hero 1's skin";
    EXPECT_EQ(UIHeroSkin::DefaultSkin(15), 1500);
    // Checks the record rather than the function: the fixture's DatCalc has already dressed each
    // hero, so hero 12 must wear 1200.
    for (int hero = 0; hero < GameData::kHeroCount; ++hero) EXPECT_EQ(data().RoleSkinGet(hero), hero * 100);
}

TEST_F(UIHeroSkinTest, AnUnownedSkinPreviewedAndLeftGoesBackToTheCachedSkin) {
    ASSERT_TRUE(booted);
    Open(0);
    EXPECT_TRUE(panels().panel_uihero_skin->activeSelf());
    ASSERT_NE(Skin(4), nullptr);
    ASSERT_FALSE(mgr().HadSkin(4));
    EXPECT_TRUE(Shown(Skin(0)->btSelected));
    // The preview changes the worn skin in the record at once although skin 4 is not owned; only
    // skinIdCache still knows the 0 to go back to.
    Skin(4)->BtSelectCallback();
    EXPECT_EQ(data().RoleSkinGet(0), 4);
    EXPECT_EQ(panel().skinIdCache, 0);
    EXPECT_TRUE(Shown(Skin(4)->btBuy));
    ASSERT_TRUE(Tap(panel().btBack));
    EXPECT_EQ(data().RoleSkinGet(0), 0);
    EXPECT_EQ(data().roleID(), 0);
    EXPECT_FALSE(panels().panel_uihero_skin->activeSelf());
    // The file must hold the restored skin as well, not the preview.
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->RoleSkinGet(0), 0);
}

TEST_F(UIHeroSkinTest, SwitchingHeroesResetsTheHeroLeftWhenItIsNotOwned) {
    ASSERT_TRUE(booted);
    Open(0);
    Skin(101)->BtSelectCallback();  // hero 1, not owned
    EXPECT_EQ(data().roleID(), 1);
    EXPECT_EQ(data().RoleSkinGet(1), 101);
    // Selecting a skin of another hero also switches the current hero, but the cache stays on the
    // hero to return to.
    EXPECT_EQ(panel().heroIdCache, 0);
    // Buying a skin of a hero not owned is refused.
    data().set_skinChips(500);
    // The 500 chips rule out a lack of currency as the cause: the refusal comes from hero 1 not
    // being owned.
    Skin(101)->BtBuyCallback();
    EXPECT_TRUE(Toast(443));
    EXPECT_EQ(data().skinChips(), 500);
    // The worn skin of the cached hero is no new choice; another skin of that hero is.
    Skin(0)->BtSelectCallback();
    // Skin 0 is what hero 0 already wears, so the tap is ignored and hero 1 stays on preview.
    EXPECT_EQ(data().roleID(), 1);
    Skin(1)->BtSelectCallback();
    EXPECT_EQ(data().roleID(), 0);
    EXPECT_EQ(data().RoleSkinGet(1), 100) << "the hero left wears its default again";
    EXPECT_EQ(data().RoleSkinGet(0), 1);
    ASSERT_TRUE(Tap(panel().btBack));
    // Skin 1 was only a preview too, so leaving puts hero 0 back into skin 0.
    EXPECT_EQ(data().RoleSkinGet(0), 0);
}

TEST_F(UIHeroSkinTest, BuyingForChipsOrDiamondsUnlocksSelectsAndSaves) {
    ASSERT_TRUE(booted);
    data().set_skinChips(100);
    data().set_diamond(50);
    Open(0);
    panel().toggle_bar->set_isOn(true);
    EXPECT_TRUE(panel().objBar->activeSelf());
    EXPECT_FALSE(panel().objSkin->activeSelf());
    h.Step();
    // A bar for chips: the chips fall, the counter follows, the bar is selected at once.
    EHeroItem_bloodBar* bar = Bar(4);
    ASSERT_NE(bar, nullptr);
    bar->BtBuyCallback();
    // The bar costs 60 chips: 100 - 60 = 40.
    EXPECT_EQ(data().skinChips(), 40);
    EXPECT_EQ(panel().textSkinChips->text(), "40");
    EXPECT_TRUE(mgr().HadBloodBar(4));
    EXPECT_EQ(data().bloodBarID(), 4);
    EXPECT_TRUE(bar->btSelected->activeSelf());
    EXPECT_FALSE(Bar(0)->btSelected->activeSelf());
    // A skin for too few diamonds: the lack prompt, nothing bought.
    panel().toggle_skin->set_isOn(true);
    h.Step();
    // Skin 4 is priced in diamonds, and the 50 held do not cover it.
    Skin(4)->BtBuyCallback();
    EXPECT_TRUE(Toast(336));
    EXPECT_FALSE(mgr().HadSkin(4));
    // A skin for chips of the owned hero.
    data().set_skinChips(30);
    Skin(1)->BtBuyCallback();
    EXPECT_TRUE(mgr().HadSkin(1));
    EXPECT_EQ(data().RoleSkinGet(0), 1);
    // Buying moves the cache to the new skin, so it becomes the choice to return to instead of a
    // preview to undo.
    EXPECT_EQ(panel().skinIdCache, 1);
    // The panel is still open here, so the purchases themselves must have written the file. Skin 1
    // cost all 30 chips, hence the 0 below.
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->bloodBarID(), 4);
    EXPECT_EQ(saved->skinChips(), 0);
}

TEST_F(UIHeroSkinTest, RowsNotForSaleShowTheirGetPathAndUnownedRowsSelectNothing) {
    ASSERT_TRUE(booted);
    data().set_diamond(10000);
    Open(0);
    EHeroItem_footprint* free = Footprint(2);  // currency 0
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(free->textGetPath->gameObject().activeSelf());
    EXPECT_FALSE(free->textPrice->gameObject().activeSelf());
    EXPECT_FALSE(free->btBuy->GetComponent<eng::Image>()->enabled());
    // Called directly with plenty of diamonds, so only the row's currency of 0 can stop the
    // purchase.
    free->BtBuyCallback();
    EXPECT_FALSE(mgr().HadFootprint(2));
    EXPECT_EQ(data().diamond(), 10000);
    // A tap on an unowned footprint changes nothing but the page's states.
    free->BtSelectCallback();
    // Unlike skins, footprints have no preview: selecting one that is not owned leaves the record
    // at 0.
    Footprint(3)->BtSelectCallback();
    EXPECT_EQ(data().footprintID(), 0);
    EXPECT_TRUE(Footprint(0)->btSelected->activeSelf());
}

TEST_F(UIHeroSkinTest, LeavingRebuildsAShownHeroPanelAndTheLoginStateEndsBothPreviews) {
    ASSERT_TRUE(booted);
    panels().panel_uihero->SetActive(true);
    h.Step();
    UIHero::Instance()->BtSkinCallback();
    h.Step();
    ASSERT_TRUE(panels().panel_uihero_skin->activeSelf());
    Skin(101)->BtSelectCallback();
    EXPECT_EQ(data().roleID(), 1);
    // The reset arrives while the preview is running and without the back button, so it has to
    // restore the hero and the skin itself before both panels close.
    UIMgr::Instance()->ResetLogin();
    EXPECT_EQ(data().roleID(), 0);
    EXPECT_EQ(data().RoleSkinGet(1), 100);
    EXPECT_FALSE(panels().panel_uihero_skin->activeSelf());
    EXPECT_FALSE(panels().panel_uihero->activeSelf());
}

TEST_F(UIHeroSkinTest, ARecordSavedMidPreviewLoadsWithOwnedChoicesOnly) {
    ASSERT_TRUE(booted);
    Open(0);
    Skin(4)->BtSelectCallback();
    Skin(101)->BtSelectCallback();
    GameDataMgr::Instance()->Save(false);  // some other screen saves mid-preview
    auto saved = Saved();
    ASSERT_TRUE(saved);
    // Proves that the file really contains the previewed hero 1; otherwise the checks after
    // loading would have nothing to correct.
    ASSERT_EQ(saved->roleID(), 1);

    // From the file.
    GameDataMgr::Instance()->Load();
    EXPECT_EQ(data().roleID(), 0);
    EXPECT_EQ(data().RoleSkinGet(1), 100);
    // From the server.
    GameData record = *saved;
    // Adds an unowned skin to hero 0 by hand, so the server path has to correct the selected hero,
    // hero 0's skin and hero 1's skin together.
    record.RoleSkinSet(0, 4);
    ASSERT_TRUE(GameDataMgr::Instance()->SetDat(record.ToCompressDat()));
    EXPECT_EQ(data().roleID(), 0);
    EXPECT_EQ(data().RoleSkinGet(0), 0);
    EXPECT_EQ(data().RoleSkinGet(1), 100);
}

TEST_F(UIHeroSkinTest, OpenedFromTheHeroPanelItComesOverItAndTakesTheTaps) {
    ASSERT_TRUE(booted);
    panels().panel_uihero->SetActive(true);
    h.Step();
    ASSERT_TRUE(Tap(UIHero::Instance()->btSkin));
    h.Step();
    ASSERT_TRUE(panels().panel_uihero_skin->activeSelf());
    // Later siblings are drawn on top and get the taps first, so the higher index puts this panel
    // in front.
    EXPECT_GT(panels().panel_uihero_skin->transform().GetSiblingIndex(),
              panels().panel_uihero->transform().GetSiblingIndex());
    // Its back button is topmost and leads back to the hero panel.
    ASSERT_TRUE(Tap(panel().btBack));
    EXPECT_FALSE(panels().panel_uihero_skin->activeSelf());
    EXPECT_TRUE(panels().panel_uihero->activeSelf());
}

TEST_F(UIHeroSkinTest, OnlyTheShownPageTabAndNoUnchosenRowCarryACheckMark) {
    ASSERT_TRUE(booted);
    Open(0);
    h.Step();
    // A mark counts only if its graphic is enabled and its whole parent chain is active; a mark on
    // a hidden page does not count.
    const auto marked = [](const eng::ObjectPtr<eng::Toggle>& t) {
        return t && t->graphic && t->graphic->enabled() && t->graphic->gameObject().activeInHierarchy();
    };
    EXPECT_TRUE(marked(panel().toggle_skin));
    EXPECT_FALSE(marked(panel().toggle_bar));
    EXPECT_FALSE(marked(panel().toggle_footprint));
    // Without rows the loop below would pass without checking anything.
    ASSERT_FALSE(panel().items_skin.empty());
    for (auto& item : panel().items_skin) {
        ASSERT_TRUE(item && item->selfToggle);
        EXPECT_EQ(marked(item->selfToggle), item->selfToggle->isOn()) << "skin " << item->config->id;
    }
    // The page switch moves the mark.
    ASSERT_TRUE(Tap(&panel().toggle_bar->gameObject()));
    EXPECT_FALSE(marked(panel().toggle_skin));
    EXPECT_TRUE(marked(panel().toggle_bar));
    for (auto& item : panel().items_bloodBar) {
        ASSERT_TRUE(item && item->selfToggle);
        EXPECT_EQ(item->selfToggle->graphic->enabled(), item->selfToggle->isOn()) << "bar " << item->config->id;
    }
}

TEST_F(UIHeroSkinTest, EveryRowOfCosmeticsLiesWithinTheScreen) {
    ASSERT_TRUE(booted);
    Open(0);
    h.Step();
    // The panel's own box stands in for the screen area.
    const test::CanvasBox screen = test::BoxOf(panels().panel_uihero_skin.get());
    ASSERT_TRUE(screen.valid());
    size_t rows = 0;
    for (auto& row : panel().layoutHorizontals_skin) {
        ASSERT_TRUE(row);
        // Rows may be left without entries, and those have no box to measure.
        if (row->transform().childCount() == 0) continue;
        ++rows;
        for (int i = 0; i < row->transform().childCount(); ++i) {
            const test::CanvasBox box = test::BoxOf(&row->transform().GetChild(i)->gameObject());
            EXPECT_TRUE(box.Inside(screen)) << row->gameObject().name() << " entry " << i << " " << box;
        }
    }
    // At least two filled rows are required, so an empty layout cannot pass.
    EXPECT_GE(rows, 2u);
    // Entries of neighbouring rows stay apart after the scaling.
    const auto& r = panel().layoutHorizontals_skin;
    // Starts at 1 because each row is compared with the one before it, using the first entry of
    // both.
    for (size_t k = 1; k < r.size(); ++k)
        if (r[k - 1]->transform().childCount() > 0 && r[k]->transform().childCount() > 0) {
            EXPECT_FALSE(test::BoxOf(&r[k - 1]->transform().GetChild(0)->gameObject())
                             .Overlaps(test::BoxOf(&r[k]->transform().GetChild(0)->gameObject())));
        }
}
