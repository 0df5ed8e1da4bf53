// Synthesis: the candidate list and its order, picks and unpicks, the synthesis itself and the
// result animation.
#include <string>
#include <vector>

#include "core/config/WordTranslation.h"
#include "core/ui/UIMgr.h"
#include "menus/store/EquipItem_Box.h"
#include "EquipTestSupport.h"

using namespace equip_test;

namespace {

class UIEquipSynthTest : public EquipTest {
protected:
    UIEquipSynth& synth() { return *UIEquipSynth::Instance(); }
    UIEquipSynthAni& ani() { return *UIEquipSynthAni::Instance(); }
    void Open() {
        panels().panel_uiequipsynth->SetActive(true);
        h.Step();
    }
    std::vector<EquipItem*> Listed() { return Items(synth().equipParent.get()); }
    // The listed item of a piece.
    EquipItem* ItemOf(const std::string& id) {
        for (EquipItem* item : Listed())
            if (item->dat().id == id) return item;
        ADD_FAILURE() << "piece " << id << " is not listed";
        return nullptr;
    }
    // A click on a piece through its own handler, then the 0.2 s move.
    void Click(EquipItem* item) {
        ASSERT_NE(item, nullptr);
        item->BtCallback();
        h.RunFor(0.3f);
    }
    std::vector<std::string> Slots() {
        std::vector<std::string> ids;
        for (const auto& slot : synth().equip_pos) ids.push_back(slot->gameObject().activeSelf() ? slot->dat().id : "");
        return ids;
    }
    int Banned() {
        int n = 0;
        for (EquipItem* item : Listed()) n += Shown(item->ban_synth);
        return n;
    }
};

}  // namespace

TEST_F(UIEquipSynthTest, ListsPooledThenWornCandidatesWithTheMostCopiesFirst) {
    ASSERT_TRUE(booted);
    const EquipDat single = Pool(kWeaponWhite, 1);
    const EquipDat top = Pool(kGloveTop, 1);  // no nextId: not listed
    const EquipDat pooledGlove = Pool(kGloveWhite, 1);
    const EquipDat wornGloveA = Wear(kGloveWhite, 1, 2);
    const EquipDat wornGloveB = Wear(kGloveWhite, 1, 3);
    const EquipDat pet = Pool(kPetWhite, 1);
    Open();
    std::vector<std::string> order;
    for (EquipItem* item : Listed()) order.push_back(item->dat().id);
    // Gloves (three copies) lead, pooled before worn; then the weapon and the pet (kind order).
    EXPECT_EQ(order, (std::vector<std::string>{pooledGlove.id, wornGloveA.id, wornGloveB.id, single.id, pet.id}));
    for (EquipItem* item : Listed()) EXPECT_EQ(Shown(item->tip_synth), item->dat().equipId == kGloveWhite);
    EXPECT_EQ(synth().content->sizeDelta().y, 425.f);  // five: one full row
    EXPECT_FALSE(Shown(synth().btSynth));

    // Eleven candidates: two full rows of five.
    panels().panel_uiequipsynth->SetActive(false);
    for (int i = 0; i < 6; ++i) Pool(kWeaponWhite, 1);
    Open();
    EXPECT_EQ(Listed().size(), 11u);
    EXPECT_EQ(synth().content->sizeDelta().y, 640.f);
}

TEST_F(UIEquipSynthTest, ThreeCopiesAtLevelsFiveOneNineGiveTheNextIdAtLevelFive) {
    ASSERT_TRUE(booted);
    const EquipDat a = Pool(kWeaponWhite, 5);
    const EquipDat b = Pool(kWeaponWhite, 1);
    const EquipDat c = Pool(kWeaponWhite, 9);
    const EquipDat other = Pool(kGloveWhite, 1);
    for (const TaskConfig& row : ConfigLoadMgr::taskConfigMgr.list)
        if (row.type == static_cast<int>(TaskType::EquipSynth)) data().tasksId[1] = row.id;
    data().tasksPrograss[1] = 0;
    Open();
    Click(ItemOf(a.id));
    EXPECT_EQ(Banned(), 1);  // the glove
    Click(ItemOf(b.id));
    EXPECT_FALSE(Shown(synth().btSynth));
    Click(ItemOf(c.id));
    EXPECT_EQ(Slots(), (std::vector<std::string>{a.id, b.id, c.id}));
    ASSERT_TRUE(Shown(synth().btSynth));
    // A banned piece only saves.
    Click(ItemOf(other.id));
    EXPECT_EQ(Slots(), (std::vector<std::string>{a.id, b.id, c.id}));

    ForgetSave();
    synth().BtSynthCallback();
    ASSERT_EQ(data().equipDatPool.size(), 2u);
    int made = 0;
    for (const EquipDat& d : data().equipDatPool)
        if (d.equipId == 2002) {
            ++made;
            EXPECT_EQ(d.lv, 5);
        }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Level(a.id), -1);
    EXPECT_EQ(Level(c.id), -1);
    EXPECT_EQ(data().tasksPrograss[1], 1);
    EXPECT_TRUE(Saved());
    // Rebuilt: one weapon and the glove listed, no picks, the animation up.
    EXPECT_EQ(Listed().size(), 2u);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Banned(), 0);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiequipsynthani));
    EXPECT_EQ(ani().targetEquipId, 2002);
    EXPECT_EQ(ani().targetLv, 5);
}

TEST_F(UIEquipSynthTest, FullSlotsIgnoreMorePicksAndUnpickingSlotZeroDropsAll) {
    ASSERT_TRUE(booted);
    std::vector<EquipDat> pieces;
    for (int lv = 1; lv <= 4; ++lv) pieces.push_back(Pool(kWeaponWhite, lv));
    Pool(kGloveWhite, 1);
    Open();
    for (int i = 0; i < 3; ++i) Click(ItemOf(pieces[static_cast<size_t>(i)].id));
    const std::vector<std::string> full = {pieces[0].id, pieces[1].id, pieces[2].id};
    EXPECT_EQ(Slots(), full);
    // A fourth unbanned piece finds no free slot.
    Click(ItemOf(pieces[3].id));
    EXPECT_EQ(Slots(), full);
    EXPECT_FALSE(Shown(ItemOf(pieces[3].id)->selected_synth));
    // Unpicking slot 1 (through its slot item) keeps 0 and 2 and hides the button.
    Click(synth().equip_pos[1].get());
    EXPECT_EQ(Slots(), (std::vector<std::string>{pieces[0].id, "", pieces[2].id}));
    EXPECT_FALSE(Shown(ItemOf(pieces[1].id)->selected_synth));
    EXPECT_FALSE(Shown(synth().btSynth));
    EXPECT_EQ(Banned(), 1);
    // The next pick fills the gap.
    Click(ItemOf(pieces[3].id));
    EXPECT_EQ(Slots(), (std::vector<std::string>{pieces[0].id, pieces[3].id, pieces[2].id}));
    EXPECT_TRUE(Shown(synth().btSynth));
    // Unpicking slot 0 (through its list item) drops every pick and ban.
    Click(ItemOf(pieces[0].id));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Banned(), 0);
    for (EquipItem* item : Listed()) EXPECT_FALSE(Shown(item->selected_synth));
    EXPECT_FALSE(Shown(synth().btSynth));
}

TEST_F(UIEquipSynthTest, ClicksDuringAMoveDoNothingAndTwoCopiesNeverEnableSynthesis) {
    ASSERT_TRUE(booted);
    const EquipDat a = Pool(kWeaponWhite, 1);
    const EquipDat b = Pool(kWeaponWhite, 2);
    Open();
    EXPECT_FALSE(Shown(ItemOf(a.id)->tip_synth));
    ItemOf(a.id)->BtCallback();
    ASSERT_TRUE(synth().onlyLook);
    // While the copy flies, neither the list nor the tab's pieces react.
    ItemOf(b.id)->BtCallback();
    ItemOf(a.id)->BtCallback();
    h.RunFor(0.3f);
    EXPECT_FALSE(synth().onlyLook);
    EXPECT_EQ(Slots(), (std::vector<std::string>{a.id, "", ""}));
    Click(ItemOf(b.id));
    EXPECT_EQ(Slots(), (std::vector<std::string>{a.id, b.id, ""}));
    EXPECT_FALSE(Shown(synth().btSynth));
    // Hiding and showing the panel drops the picks.
    panels().panel_uiequipsynth->SetActive(false);
    Open();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(UIEquipSynthTest, AConsumedWornGloveLeavesItsSlotEmptyAndTheResultIsPooled) {
    ASSERT_TRUE(booted);
    const EquipDat worn = Wear(kGloveWhite, 3, 2);
    const EquipDat b = Pool(kGloveWhite, 1);
    const EquipDat c = Pool(kGloveWhite, 1);
    Open();
    Click(ItemOf(worn.id));
    Click(ItemOf(b.id));
    Click(ItemOf(c.id));
    ASSERT_TRUE(Shown(synth().btSynth));
    synth().BtSynthCallback();
    EXPECT_FALSE(data().equipUsed[2]);
    ASSERT_EQ(data().equipDatPool.size(), 1u);
    EXPECT_EQ(data().equipDatPool[0].equipId, 2050);
    EXPECT_EQ(data().equipDatPool[0].lv, 3);
    EXPECT_FALSE(tab().equip_pos[2]->gameObject().activeSelf());
}

TEST_F(UIEquipSynthTest, AnimationFillsTheCardAndClosesOnlyAfterItsMotion) {
    ASSERT_TRUE(booted);
    for (int i = 0; i < 3; ++i) Pool(2003, 7);  // blue weapon with skill "1" -> purple 2004 with "1,16"
    Open();
    for (EquipItem* item : Listed()) Click(item);
    synth().BtSynthCallback();
    UIEquipSynthAni& card = ani();
    ASSERT_TRUE(card.gameObject().activeSelf());
    EXPECT_TRUE(card.canNotClose);
    for (const auto& tile : card.items) EXPECT_TRUE(tile->gameObject().activeSelf());
    const std::string path = "Global/Canvas/Panel_UIEquipSynthAni";
    // Taps during the 3.3 s of motion and card building do nothing.
    for (float t : {0.5f, 1.f, 1.f}) {
        h.RunFor(t);
        ASSERT_TRUE(h.Click(path));
        EXPECT_TRUE(card.gameObject().activeSelf());
    }
    // Past the swing and the moves: tiles gone, the new piece and its card shown.
    for (const auto& tile : card.items) EXPECT_FALSE(tile->gameObject().activeSelf());
    EXPECT_TRUE(card.targetItem->gameObject().activeSelf());
    EXPECT_EQ(card.targetItem->config->id, 2004);
    EXPECT_TRUE(Shown(card.objProperty));
    const EquipConfig& made = *ConfigLoadMgr::equipConfigMgr.GetData(2004);
    EXPECT_EQ(card.textEquipName->text(), WordTranslation::GetWord(247) + "\n" + WordTranslation::GetWord(made.name_wordId));
    EXPECT_EQ(card.lv1->text(), std::to_string(ConfigLoadMgr::equipConfigMgr.GetData(2003)->maxLv));
    EXPECT_EQ(card.lv2->text(), std::to_string(made.maxLv));
    EXPECT_EQ(card.propertyTitle->text(), WordTranslation::GetWord(251));
    const EquipUpgradeConfig& at7 = *ConfigLoadMgr::equipUpgradeConfigMgr.GetData(7);
    EXPECT_EQ(card.property1->text(),
              "+" + std::to_string(GameDataMgr::GetEquipProperty(*ConfigLoadMgr::equipConfigMgr.GetData(2003), at7, 1)));
    EXPECT_EQ(card.property2->text(), "+" + std::to_string(GameDataMgr::GetEquipProperty(made, at7, 1)));
    ASSERT_TRUE(Shown(card.objNewProperty));
    EXPECT_EQ(card.newProperty->text(),
              WordTranslation::GetWord(ConfigLoadMgr::equipSkillConfigMgr.GetData(16)->tip_wordId));
    EXPECT_FALSE(Shown(card.objClose));
    // 3.3 s after the start the card can be closed.
    h.RunFor(1.f);
    EXPECT_FALSE(card.canNotClose);
    EXPECT_TRUE(Shown(card.objClose));
    ASSERT_TRUE(h.Click(path));
    EXPECT_FALSE(card.gameObject().activeSelf());
}
