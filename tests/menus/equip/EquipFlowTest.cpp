// The equipment road by clicks: the tab, wearing a pooled weapon, upgrading it, synthesising
// three copies and closing the result card, then the record as saved in the local file.
#include <string>

#include "core/ui/UIMgr.h"
#include "EquipTestSupport.h"

using namespace equip_test;

TEST_F(EquipTest, WearUpgradeAndSynthesiseByClicksAndTheSavedRecordHoldsTheResult) {
    ASSERT_TRUE(booted);
    const EquipUpgradeConfig& price = *ConfigLoadMgr::equipUpgradeConfigMgr.GetData(1);
    data().set_coin(price.coinCount);
    data().set_upgradeMaterial_weapon(price.materialCount);
    for (int i = 0; i < 3; ++i) Pool(kWeaponWhite, 1);
    ShowTab();
    const std::string at = kTabPath;

    // Wear the first listed piece.
    ASSERT_TRUE(h.Click(at + "EquipParent/Item0"));
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uiequipproperty));
    const std::string worn = details().dat.id;
    ASSERT_TRUE(h.Click(std::string(kPropertyPath) + "btUse"));
    ASSERT_TRUE(data().equipUsed[0]);
    EXPECT_EQ(data().equipUsed[0]->id, worn);
    EXPECT_EQ(data().equipDatPool.size(), 2u);
    EXPECT_TRUE(Shown(tab().upgradeTips[0]));

    // Upgrade it from its slot; the price is all the player had.
    ASSERT_TRUE(h.Click(at + "Slot0"));
    ASSERT_TRUE(h.Click(std::string(kPropertyPath) + "ObjUpgrade/btUpgrade"));
    EXPECT_EQ(data().equipUsed[0]->lv, 2);
    EXPECT_EQ(data().coin(), 0);
    EXPECT_FALSE(Shown(tab().upgradeTips[0]));
    ASSERT_TRUE(h.Click(std::string(kPropertyPath) + "btClose"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiequipproperty));

    // Synthesise the two pooled copies with the worn one (listed last: its level is higher).
    EXPECT_TRUE(Shown(tab().synthTip));
    ASSERT_TRUE(h.Click(at + "btSynth"));
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uiequipsynth));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h.Click(std::string(kSynthPath) + "Scroll/Content/Item" + std::to_string(i)));
        h.RunFor(0.3f);
    }
    ASSERT_TRUE(h.Click(std::string(kSynthPath) + "btSynth"));
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uiequipsynthani));
    h.RunFor(3.5f);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIEquipSynthAni"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiequipsynthani));
    ASSERT_TRUE(h.Click(std::string(kSynthPath) + "btBack"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiequipsynth));

    // The local file holds one piece of the next id at the first pick's level, nothing worn.
    data().equipDatPool.clear();
    mgr().Load();
    EXPECT_FALSE(data().equipUsed[0]);
    ASSERT_EQ(data().equipDatPool.size(), 1u);
    EXPECT_EQ(data().equipDatPool[0].equipId, 2002);
    EXPECT_EQ(data().equipDatPool[0].lv, 1);
    EXPECT_FALSE(Shown(tab().synthTip));
}
