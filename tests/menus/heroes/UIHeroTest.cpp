// The hero panel and the new-hero popup: previews that write the selection and are undone on
// leaving, buying at the truncated price, coming-soon rows, the popup's one-second lock, and a
// whole visit from the equipment tab followed by a talent upgrade from the map.
#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "engine/ui/EventSystem.h"
#include "core/app/Global.h"
#include "menus/UIMain.h"
#include "menus/UIWorld.h"
#include "menus/equip/UIWeapon.h"
#include "menus/heroes/EHeroItem.h"
#include "menus/heroes/UIHero.h"
#include "menus/heroes/UINewHeroPrompt.h"
#include "menus/talent/UIDower.h"
#include "menus/talent/UIUpgradeTalent.h"
#include "HeroesFixture.h"

using namespace heroes_test;

namespace {

// Row takes a hero id as an index into items, so it relies on the rows standing in id order from
// 0; at() throws for an id without a row. Config casts away const to edit the shared table in
// place, so a test that changes a price does it before Open(), and the rows then show the new
// value.
class UIHeroTest : public HeroesTest {
protected:
    UIHero& panel() { return *UIHero::Instance(); }
    void Open() {
        panels().panel_uihero->SetActive(true);
        h.Step();  // the rows bind their buttons
    }
    EHeroItem& Row(int hero) { return *panel().items.at(static_cast<size_t>(hero)); }
    RoleConfig& Config(int hero) { return const_cast<RoleConfig&>(*ConfigLoadMgr::roleConfigMgr.GetData(hero)); }
};

}  // namespace

TEST_F(UIHeroTest, APreviewFollowsTheSelectionAndLeavingRestoresTheLastOwnedHeroWithoutSaving) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(GameDataMgr::Instance()->HadHero(0));
    ASSERT_FALSE(GameDataMgr::Instance()->HadHero(1));
    // Puts the current state on disk first, so the comparison at the end is against a file that
    // matches memory before the preview.
    GameDataMgr::Instance()->Save(false);
    const std::string before = SavedText();
    Open();
    ASSERT_EQ(panel().items.size(), ConfigLoadMgr::roleConfigMgr.list.size());
    EXPECT_TRUE(Shown(Row(0).btSelected));
    EXPECT_FALSE(Shown(Row(0).btBuy));

    // Taps the row itself, not its buy button. The preview writes roleID 1 at once while
    // heroIdCache keeps 0, the last owned hero, and that cached id is what the back button
    // restores.
    ASSERT_TRUE(Tap(&Row(1).gameObject()));
    EXPECT_EQ(data().roleID(), 1);
    EXPECT_EQ(panel().heroIdCache, 0);
    EXPECT_TRUE(Shown(Row(1).btBuy));
    EXPECT_TRUE(Shown(Row(0).btSelected));
    // The figures carry their labels.
    EXPECT_EQ(panel().textHp->text(), "HP: " + std::to_string(Config(1).hp));
    EXPECT_EQ(panel().textAtk->text(), "ATK: " + std::to_string(Config(1).attack));
    EXPECT_EQ(panel().textName->text(), WordTranslation::GetWord(Config(1).name_wordId));
    // Hero 1 has its own skill, hero 0 none.
    EXPECT_TRUE(panel().skillIcon->transform().parent()->gameObject().activeSelf());
    ASSERT_TRUE(Tap(&Row(0).gameObject()));
    EXPECT_FALSE(panel().skillIcon->transform().parent()->gameObject().activeSelf());
    // Leaves a hero that is not owned selected, so the back button has something to undo: roleID
    // goes from 2 to 0.
    ASSERT_TRUE(Tap(&Row(2).gameObject()));
    EXPECT_EQ(data().roleID(), 2);

    ASSERT_TRUE(Tap(panel().btBack));
    EXPECT_EQ(data().roleID(), 0);
    EXPECT_FALSE(panels().panel_uihero->activeSelf());
    EXPECT_EQ(SavedText(), before) << "a preview saves nothing";
}

TEST_F(UIHeroTest, BuyingChargesTheTruncatedPriceAndTheHeroStaysSelectedAfterThePopup) {
    ASSERT_TRUE(booted);
    // The fraction tells truncation from rounding: 1000 - 300 leaves 700, while a price rounded to
    // 301 would leave 699. The label still shows the full 300.9.
    Config(2).price = 300.9f;
    data().set_diamond(1000);
    Open();
    EXPECT_EQ(Row(2).textPrice->text(), "300.9");
    ASSERT_TRUE(Tap(Row(2).btBuy));
    EXPECT_EQ(data().diamond(), 700);
    EXPECT_TRUE(GameDataMgr::Instance()->HadHero(2));
    EXPECT_EQ(data().roleID(), 2);
    // The purchase moves the cached id too. If it stayed 0, the back button below would put hero 0
    // back in place of the one just bought.
    EXPECT_EQ(panel().heroIdCache, 2);
    EXPECT_TRUE(Shown(Row(2).btSelected));
    ASSERT_TRUE(panels().panel_uinewheroprompt->activeSelf());

    // Within its first second the popup ignores taps; the first tap after closes it.
    h.RunFor(0.5f);
    // The click does reach the popup, so the assert passes; it is the popup that disregards it at
    // 0.5 s. The next click comes 1.1 s after opening.
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UINewHeroPrompt"));
    EXPECT_TRUE(panels().panel_uinewheroprompt->activeSelf());
    h.RunFor(0.6f);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UINewHeroPrompt"));
    EXPECT_FALSE(panels().panel_uinewheroprompt->activeSelf());
    // Closing the popup undoes the selection only for a hero that is not owned, and hero 2 is
    // owned by now.
    EXPECT_EQ(data().roleID(), 2);

    ASSERT_TRUE(Tap(panel().btBack));
    EXPECT_EQ(data().roleID(), 2);
    // Unlike a preview, a purchase has to reach the save file, both the hero and the diamonds
    // left.
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->roleID(), 2);
    EXPECT_EQ(saved->diamond(), 700);
}

TEST_F(UIHeroTest, TooFewDiamondsShowTheLackPromptAndChangeNothing) {
    ASSERT_TRUE(booted);
    // The price of hero 1 comes from the config table here, so the test relies on it being at
    // least 300.
    data().set_diamond(299);
    Open();
    ASSERT_TRUE(Tap(Row(1).btBuy));
    EXPECT_TRUE(Toast(336));
    EXPECT_EQ(data().diamond(), 299);
    EXPECT_FALSE(GameDataMgr::Instance()->HadHero(1));
}

TEST_F(UIHeroTest, AComingSoonHeroIgnoresTapsAndNeverOffersTheBuyButton) {
    ASSERT_TRUE(booted);
    // A negative price is what marks a hero as coming soon. The 5000 diamonds rule out a lack of
    // funds as the reason why nothing is bought.
    Config(1).price = -1.f;
    data().set_diamond(5000);
    Open();
    EXPECT_TRUE(Shown(Row(1).btcomingSoon));
    EXPECT_FALSE(Shown(Row(1).btBuy));
    EXPECT_FALSE(Row(1).selfToggle->interactable());
    ASSERT_TRUE(Tap(&Row(1).gameObject()));
    // Calling the callbacks directly goes round the disabled toggle and the hidden button, so both
    // callbacks have to refuse by themselves.
    Row(1).BtSelectCallback();
    Row(1).BtBuyCallback();
    EXPECT_EQ(data().roleID(), 0);
    EXPECT_EQ(data().diamond(), 5000);
}

TEST_F(UIHeroTest, TheHeroPanelFromTheEquipmentTabThenATalentFromTheMap) {
    ASSERT_TRUE(booted);
    Global::AlreadyLogin = true;
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIMain/DownBanner/btRole"));
    h.RunFor(1.f);
    ASSERT_NE(UIWeapon::Instance(), nullptr);
    UIWeapon::Instance()->BtRoleCallback();  // the tab's hero button
    // The panel was opened by the button and not by Open(), so this step gives the rows their
    // frame to bind before one is tapped.
    h.Step();
    ASSERT_TRUE(panels().panel_uihero->activeInHierarchy());
    ASSERT_TRUE(Tap(&Row(1).gameObject()));
    EXPECT_EQ(data().roleID(), 1);
    ASSERT_TRUE(Tap(panel().btBack));
    EXPECT_EQ(data().roleID(), 0);

    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIMain/DownBanner/btMap"));
    h.RunFor(1.f);
    ASSERT_TRUE(Tap(UIWorld::Instance()->btTalent));
    ASSERT_TRUE(panels().panel_uitalent->activeInHierarchy());
    h.Step();
    UIDower* dower = panels().panel_uitalent->GetComponent<UIDower>();
    ASSERT_NE(dower, nullptr);
    ASSERT_TRUE(Tap(dower->btUpgrade));
    // Input is off for the whole app while the upgrade runs. The 3.2 s let it finish, and only
    // then are the level and the result panel checked.
    EXPECT_FALSE(eng::EventSystem::current().enabled());
    h.RunFor(3.2f);
    EXPECT_TRUE(eng::EventSystem::current().enabled());
    EXPECT_EQ(data().talentLv[8], 1);
    EXPECT_TRUE(panels().panel_uiupgradetalent->activeSelf());
}

TEST_F(UIHeroTest, ASkinPopupOfAHeroNotOwnedShowsItThenRestoresTheHeroAndSkin) {
    ASSERT_TRUE(booted);
    const RoleSkinConfig* skin = ConfigLoadMgr::skinConfigMgr.GetData(101);
    ASSERT_NE(skin, nullptr);
    // Skin 101 belongs to hero 1, who is not owned, so Show has to write both the hero and the
    // skin. Closing then has to bring back hero 0 with skin 0.
    UINewHeroPrompt::Instance()->Show(*skin);
    EXPECT_EQ(data().roleID(), 1);
    EXPECT_EQ(data().RoleSkinGet(1), 101);
    h.RunFor(1.1f);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UINewHeroPrompt"));
    EXPECT_EQ(data().roleID(), 0);
    EXPECT_EQ(data().RoleSkinGet(0), 0);
    // A skin of an owned hero stays on.
    UINewHeroPrompt::Instance()->Show(*ConfigLoadMgr::skinConfigMgr.GetData(6));
    h.RunFor(1.1f);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UINewHeroPrompt"));
    EXPECT_EQ(data().RoleSkinGet(0), 6);
}
