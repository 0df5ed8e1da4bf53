// The equipment details: what Show fills, wearing by kind with the slot chooser, taking off, and
// the upgrade's checks and steps.
#include <string>
#include <vector>

#include "core/config/WordTranslation.h"
#include "core/ui/UIMgr.h"
#include "engine/codec/Text.h"
#include "menus/UILackOfGoldCoin.h"
#include "player/hero/Person.h"
#include "EquipTestSupport.h"

using namespace equip_test;

namespace {

// Drives the equipment details panel: pieces are put into the pool or the slots with Pool and
// Wear, opened with Show and then acted on by a click or a callback. The checks read the panel's
// texts, the slots, the pool and the save file. ForgetSave goes before the action under test, so
// that Saved is true only if that action wrote the file. Pieces are followed by id, because
// several can share one equipId. When a pair of slots is full, the path continues in the chooser,
// which borrows the slot items from the tab and has to give them back.
class UIEquipPropertyTest : public EquipTest {
protected:
    std::string Property() { return details().text_property->text(); }
    // A gain of 4 becomes +4 in brackets, coloured green. A gain of 0 still yields a suffix, so an
    // expected text without one must not call this at all.
    static std::string Gain(int gain) { return eng::Format("(<color=#00ff00>+{0}</color>)", gain); }
    // Computes expected values from the live config rows, so they follow a RowPatch as well. Index
    // 1 is the main stat and index 2 the pet's bonus. Both rows have to exist, since the pointers
    // are dereferenced at once.
    static int Stat(int equipId, int lv, int index) {
        return GameDataMgr::GetEquipProperty(*ConfigLoadMgr::equipConfigMgr.GetData(equipId),
                                             *ConfigLoadMgr::equipUpgradeConfigMgr.GetData(lv), index);
    }
    bool ChooserShown() { return UIObject::IsShown(panels().panel_uiequipuse); }
    // Keeps one entry per slot, with an empty string for a free one, so two results can be
    // compared slot by slot.
    std::vector<std::string> Worn() {
        std::vector<std::string> ids;
        for (int i = 0; i < 6; ++i) ids.push_back(data().equipUsed[static_cast<size_t>(i)] ? data().equipUsed[static_cast<size_t>(i)]->id : "");
        return ids;
    }
    // The task of today's first slot made the equipment-upgrade task.
    void UpgradeTaskToday() {
        // The loop does not stop at a match, so the last row of this type wins. Without such a row
        // the slot would keep its old task.
        for (const TaskConfig& row : ConfigLoadMgr::taskConfigMgr.list)
            if (row.type == static_cast<int>(TaskType::EquipUpgrade)) data().tasksId[0] = row.id;
        data().tasksPrograss[0] = 0;
    }
};

}  // namespace

TEST_F(UIEquipPropertyTest, ShowFillsLevelPriceAndTheNextLevelsGain) {
    ASSERT_TRUE(booted);
    data().set_upgradeMaterial_weapon(3);
    const EquipDat piece = Pool(kWeaponPurple, 5);
    const EquipUpgradeConfig& price = *ConfigLoadMgr::equipUpgradeConfigMgr.GetData(5);
    details().Show(piece);
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uiequipproperty));
    EXPECT_TRUE(Shown(details().btUse));
    EXPECT_FALSE(Shown(details().btDemount));
    EXPECT_TRUE(Shown(details().objUpgrade));
    // The wear button stands to the left while the upgrade block is shown; at the maximum level,
    // checked further down, it moves to 0.
    EXPECT_EQ(details().btUse->transform().localPosition().x, -170.f);
    EXPECT_EQ(details().textLv->text(), WordTranslation::GetWord(174) + "：5/40");
    EXPECT_EQ(details().textColour->text(), WordTranslation::GetWord(247));
    EXPECT_EQ(details().text_materialName->text(), WordTranslation::GetWord(255) + "：");
    // Owned before needed: the 3 materials set above against the price of the current level, not
    // of the next one.
    EXPECT_EQ(details().text_materialCount->text(), eng::Format("3/{0}", price.materialCount));
    EXPECT_EQ(details().text_upgradePrice->text(), std::to_string(price.coinCount));
    EXPECT_EQ(details().image_materialIcon->sprite(), "Goods/" + std::string(ConfigLoadMgr::goodsConfigMgr.GetData(1006)->icon));
    // 2004 lists the skills "1,16": a line each.
    const std::string stat = WordTranslation::GetWord(251) + "+" + std::to_string(Stat(kWeaponPurple, 5, 1));
    // The gain is the difference between two whole stats, level 6 minus level 5, and follows the
    // current value on the same line. Skills come after it in the order of the list.
    EXPECT_EQ(Property(), stat + Gain(Stat(kWeaponPurple, 6, 1) - Stat(kWeaponPurple, 5, 1)) + "\n" +
                              WordTranslation::GetWord(ConfigLoadMgr::equipSkillConfigMgr.GetData(1)->tip_wordId) + "\n" +
                              WordTranslation::GetWord(ConfigLoadMgr::equipSkillConfigMgr.GetData(16)->tip_wordId));

    // Worn and at its maximum: take-off instead of wear, no price block, buttons centred, no gain.
    const EquipDat top = Wear(kWeaponPurple, 40, 0);
    details().Show(top);
    EXPECT_FALSE(Shown(details().btUse));
    EXPECT_TRUE(Shown(details().btDemount));
    EXPECT_FALSE(Shown(details().objUpgrade));
    EXPECT_EQ(details().btDemount->transform().localPosition().x, 0.f);
    EXPECT_EQ(details().btUse->transform().localPosition().x, 0.f);
    // Searching for the colour alone is enough, as a gain is the one green part of this text.
    EXPECT_EQ(Property().find("color=#00ff00"), std::string::npos);
}

TEST_F(UIEquipPropertyTest, PetBonusLineAndSkillLists) {
    ASSERT_TRUE(booted);
    // Lets the cases rewrite the pet's row in place. The shipped row comes back when the patch
    // goes out of scope, also if an assertion ends the test early.
    RowPatch<EquipConfig> pet(ConfigLoadMgr::equipConfigMgr, kPetWhite);
    const std::string tip1 = WordTranslation::GetWord(ConfigLoadMgr::equipSkillConfigMgr.GetData(1)->tip_wordId);
    const std::string tip16 = WordTranslation::GetWord(ConfigLoadMgr::equipSkillConfigMgr.GetData(16)->tip_wordId);
    struct Case {
        int petPlus;
        std::string skill;
        std::string bonusWord;  // the second line's word, formatted with "+" and the bonus
        std::vector<std::string> skillLines;
    };
    // The bonus word changes with petPlus: 499 for 0 and 2, 500 for 1. A skill of 0 gives no line,
    // so "1,0,16" lists two skills and "0" none.
    const Case cases[] = {
        {0, "0", WordTranslation::GetWord(499), {}},
        {1, "1,0,16", WordTranslation::GetWord(500), {tip1, tip16}},
        {2, "16", WordTranslation::GetWord(499), {tip16}},
    };
    const EquipDat piece = Pool(kPetWhite, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        pet->petPlus = c.petPlus;
        pet->skill = c.skill;
        // Called again after each change to the row, because the panel's texts are built when it
        // is shown.
        details().Show(piece);
        const int bonus = Stat(kPetWhite, 1, 2);
        if (c.petPlus == 0) {
            EXPECT_EQ(bonus, 0);
        }
        // The bonus line is expected in every case, even with petPlus 0, where the bonus itself is
        // 0. Both lines carry their own gain towards level 2.
        std::string expected = WordTranslation::GetWord(176) + "+" + std::to_string(Stat(kPetWhite, 1, 1)) +
                               Gain(Stat(kPetWhite, 2, 1) - Stat(kPetWhite, 1, 1)) + "\n" +
                               eng::Format(c.bonusWord, "+" + std::to_string(bonus)) + Gain(Stat(kPetWhite, 2, 2) - bonus);
        for (const std::string& line : c.skillLines) expected += "\n" + line;
        EXPECT_EQ(Property(), expected);
    }
}

TEST_F(UIEquipPropertyTest, WearingKeepsKindsInTheirSlotsAndAFullPairOpensTheChooser) {
    ASSERT_TRUE(booted);
    struct Case {
        int equipId;
        std::vector<int> filled;  // slots worn before
        int slot;                 // where it goes; -1 opens the chooser
    };
    // Weapon and clothes have one slot each, so a worn piece is replaced. Gloves share slots 2 and
    // 3 and pets 4 and 5: a free slot of the pair is taken, whichever side it is on, and only a
    // full pair opens the chooser.
    const Case cases[] = {
        {kWeaponWhite, {}, 0}, {kWeaponWhite, {0}, 0},       {kClothesGold, {1}, 1},      {kGloveWhite, {}, 2},
        {kGloveWhite, {2}, 3}, {kGloveWhite, {2, 3}, -1},    {kPetWhite, {5}, 4},         {kPetWhite, {4, 5}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.equipId << " with " << c.filled.size() << " filled, into " << c.slot);
        // The cases share one booted app, so slots and pool are emptied before each.
        for (auto& s : data().equipUsed) s.reset();
        data().equipDatPool.clear();
        for (int slot : c.filled) data().equipUsed[static_cast<size_t>(slot)] = EquipDat(c.equipId, 1);
        const std::vector<std::string> before = Worn();
        const EquipDat piece = Pool(c.equipId, 1);
        details().Show(piece);
        ForgetSave();
        details().BtUseCallback();
        EXPECT_FALSE(UIObject::IsShown(panels().panel_uiequipproperty));
        EXPECT_TRUE(Saved());
        if (c.slot == -1) {
            EXPECT_TRUE(ChooserShown());
            // Opening the chooser must not move anything yet; the new piece waits in the pool
            // until a slot is picked.
            EXPECT_EQ(Worn(), before);
            // Closed by hand so that the next case starts with the chooser hidden.
            UIEquipUse::Instance()->Close();
            continue;
        }
        EXPECT_FALSE(ChooserShown());
        ASSERT_TRUE(data().equipUsed[static_cast<size_t>(c.slot)]);
        EXPECT_EQ(data().equipUsed[static_cast<size_t>(c.slot)]->id, piece.id);
        // A replaced piece goes back to the pool; the worn one leaves it.
        EXPECT_EQ(data().equipDatPool.size(), before[static_cast<size_t>(c.slot)].empty() ? 0u : 1u);
    }
}

TEST_F(UIEquipPropertyTest, ChooserBackgroundLeavesTheSlotsButSavesAndSetsTheWeapon) {
    ASSERT_TRUE(booted);
    ShowTab();
    const EquipDat left = Wear(kGloveWhite, 1, 2);
    const EquipDat right = Wear(kGloveWhite, 2, 3);
    const EquipDat third = Pool(kGloveWhite, 3);
    // The model holds a sniper rifle; wearing anything hands its type to the hero's stats.
    hero().mPerson->weapon.useZhuangBei = ZhuangBei::JuJiQiang;
    details().Show(third);
    ForgetSave();
    ASSERT_TRUE(h.Click(std::string(kPropertyPath) + "btUse"));
    ASSERT_TRUE(ChooserShown());
    UIEquipUse& chooser = *UIEquipUse::Instance();
    // The two glove slots sit above the chooser's background, marked.
    for (const auto& item : chooser.kind3) {
        EXPECT_EQ(item->transform().parent(), &chooser.transform());
        EXPECT_TRUE(Shown(item->tip_replace));
    }
    EXPECT_TRUE(Saved());
    // The type is handed over by the click on wear itself, before any slot has been picked.
    EXPECT_EQ(hero().property()->weapon(), ZhuangBei::JuJiQiang);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIEquipUse/Bg"));
    EXPECT_FALSE(ChooserShown());
    // Closing by the background is a refusal: both gloves stay where they were, though the save
    // and the weapon type have already gone through.
    EXPECT_EQ(data().equipUsed[2]->id, left.id);
    EXPECT_EQ(data().equipUsed[3]->id, right.id);
    for (const auto& item : chooser.kind3) {
        // The items belong to the tab and were only moved under the chooser. If they stayed there,
        // they would vanish from the tab along with it.
        EXPECT_EQ(item->transform().parent(), &tab().content->transform());
        EXPECT_FALSE(Shown(item->tip_replace));
    }
}

TEST_F(UIEquipPropertyTest, ChooserPickWearsIntoTheClickedSlot) {
    ASSERT_TRUE(booted);
    ShowTab();
    const EquipDat left = Wear(kPetWhite, 1, 4);
    const EquipDat right = Wear(kPetWhite, 2, 5);
    const EquipDat third = Pool(kPetWhite, 3);
    h.Step(2);  // the slot items have started
    details().Show(third);
    details().BtUseCallback();
    ASSERT_TRUE(ChooserShown());
    // Opening the chooser has already saved once, so that file is removed to show that the pick
    // saves by itself.
    ForgetSave();
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIEquipUse/Slot5"));
    EXPECT_FALSE(ChooserShown());
    EXPECT_TRUE(Saved());
    EXPECT_EQ(data().equipUsed[4]->id, left.id);
    EXPECT_EQ(data().equipUsed[5]->id, third.id);
    ASSERT_EQ(data().equipDatPool.size(), 1u);
    // The replaced pet goes to the pool and the picked one leaves it, so the size stays at 1 while
    // the id changes.
    EXPECT_EQ(data().equipDatPool[0].id, right.id);
    // Back on the tab, a click on a slot opens the details again.
    EXPECT_EQ(tab().equip_pos[5]->transform().parent(), &tab().content->transform());
    // While the chooser was open a click on this slot meant a pick. It has to mean showing the
    // details again now.
    ASSERT_TRUE(h.Click(std::string(kTabPath) + "Slot5"));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiequipproperty));
    EXPECT_EQ(details().dat.id, third.id);
}

TEST_F(UIEquipPropertyTest, AChooserHiddenByTheReturnToLoginGivesItsSlotsBack) {
    ASSERT_TRUE(booted);
    Wear(kGloveWhite, 1, 2);
    Wear(kGloveWhite, 1, 3);
    const EquipDat third = Pool(kGloveWhite, 1);
    h.Step(2);
    details().Show(third);
    details().BtUseCallback();
    ASSERT_TRUE(ChooserShown());
    // Nothing was picked and the chooser was not closed, so the slots can only come back through
    // its being hidden.
    UIMgr::Instance()->ResetLogin();
    h.Step();
    for (int slot : {2, 3}) {
        EXPECT_EQ(tab().equip_pos[static_cast<size_t>(slot)]->transform().parent(), &tab().content->transform());
        EXPECT_FALSE(Shown(tab().equip_pos[static_cast<size_t>(slot)]->tip_replace));
    }
}

TEST_F(UIEquipPropertyTest, TakingOffReturnsThePieceToThePool) {
    ASSERT_TRUE(booted);
    const EquipDat worn = Wear(kClothesGold, 4, 1);
    details().Show(worn);
    ForgetSave();
    details().BtDemountCallback();
    EXPECT_FALSE(data().equipUsed[1]);
    ASSERT_EQ(data().equipDatPool.size(), 1u);
    EXPECT_EQ(data().equipDatPool[0].id, worn.id);
    EXPECT_TRUE(Saved());
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiequipproperty));
    // An empty slot hides its item on the tab.
    EXPECT_FALSE(tab().equip_pos[1]->gameObject().activeSelf());
}

TEST_F(UIEquipPropertyTest, ShortCoinsOfferTheVideoWhileOffersLastAndShortMaterialStops) {
    ASSERT_TRUE(booted);
    // Fixed prices for level 5 let the cases sit exactly one coin or one material short, whatever
    // the shipped table says.
    RowPatch<EquipUpgradeConfig> price(ConfigLoadMgr::equipUpgradeConfigMgr, 5);
    price->coinCount = 1000;
    price->materialCount = 4;
    struct Case {
        const char* what;
        int coins, materials, offersLeft;
        int offer;          // coins offered by the video panel, 0 when it stays hidden
        std::string toast;  // "" when none
    };
    // Coins are one short in the first two cases, which differ only in the offers left: the video
    // panel while there are some, a toast otherwise. The third has enough coins and shows that
    // missing material never leads to the video, even with offers left.
    const Case cases[] = {
        {"one coin short with offers", 999, 4, 3, 1500, ""},
        {"one coin short, no offer left", 999, 4, 0, 0, WordTranslation::GetWord(335)},
        {"one material short", 1000, 3, 3, 0, WordTranslation::GetWord(337)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Toast and panel are cleared first, or one left by the case before could pass for this
        // one's.
        UIPrompt::Instance()->Hide();
        panels().panel_uilackofgold->SetActive(false);
        data().set_coin(c.coins);
        data().set_upgradeMaterial_weapon(c.materials);
        data().videoGoldTimes_equipUpgrade = c.offersLeft;
        const EquipDat piece = Pool(kWeaponPurple, 5);
        details().Show(piece);
        details().BtUpgradeCallback();
        EXPECT_EQ(UIObject::IsShown(panels().panel_uilackofgold), c.offer != 0);
        if (c.offer != 0) {
            EXPECT_EQ(UILackOfGoldCoin::Instance()->coinCount, c.offer);
        }
        EXPECT_EQ(Toast(), c.toast);
        // A refused upgrade must change nothing: neither the level nor the coins nor the
        // materials, including the one there was enough of.
        EXPECT_EQ(Level(piece.id), 5);
        EXPECT_EQ(data().coin(), c.coins);
        EXPECT_EQ(data().upgradeMaterial_weapon(), c.materials);
    }
}

TEST_F(UIEquipPropertyTest, UpgradeSpendsRaisesTheLevelCountsTheTaskAndRefreshesTheTab) {
    ASSERT_TRUE(booted);
    ShowTab();
    const EquipUpgradeConfig& price = *ConfigLoadMgr::equipUpgradeConfigMgr.GetData(5);
    // The surplus of 7 coins and 2 materials must be exactly what remains, which catches a wrong
    // price as well as a missing deduction.
    data().set_coin(price.coinCount + 7);
    data().set_upgradeMaterial_weapon(price.materialCount + 2);
    UpgradeTaskToday();
    const EquipDat worn = Wear(kWeaponPurple, 5, 0);
    // A second piece of the same kind and level shows that the upgrade finds its target by id and
    // not by equipId.
    const EquipDat pooled = Pool(kWeaponPurple, 5);
    h.Step(2);  // the slot item has started
    ASSERT_TRUE(h.Click(std::string(kTabPath) + "Slot0"));
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uiequipproperty));
    ForgetSave();
    ASSERT_TRUE(h.Click(std::string(kPropertyPath) + "ObjUpgrade/btUpgrade"));
    EXPECT_EQ(Level(worn.id), 6);
    EXPECT_EQ(Level(pooled.id), 5);
    EXPECT_EQ(data().coin(), 7);
    EXPECT_EQ(data().upgradeMaterial_weapon(), 2);
    EXPECT_EQ(data().tasksPrograss[0], 1);
    EXPECT_TRUE(Saved());
    // The panel stays open on the new level; the tab's slot shows it.
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiequipproperty));
    EXPECT_EQ(details().dat.lv, 6);
    EXPECT_EQ(details().textLv->text(), WordTranslation::GetWord(174) + "：6/40");
    // The new stock of 2 against the price of level 6: the open panel has moved on to the next
    // upgrade.
    EXPECT_EQ(details().text_materialCount->text(),
              eng::Format("2/{0}", ConfigLoadMgr::equipUpgradeConfigMgr.GetData(6)->materialCount));
    EXPECT_EQ(tab().equip_pos[0]->lv->text(), "lv.6");
    // The attack text is compared with the hero's current property, so the tab must have been
    // refreshed after the stats took in the new level.
    EXPECT_EQ(tab().textAtk->text(), eng::Format(WordTranslation::GetWord(146), hero().property()->attack()));
}
