#pragma once
// The equipment tab: page 1 of the main menu. Six worn slots, the list of pooled pieces in one
// of two orders, the four upgrade-material counters, the hero's HP, attack and fight value, and
// the red marks: a slot (and the main menu's equipment tab) whose piece can be upgraded now,
// and the synthesis button when three copies of a synthesisable piece exist.
//
// Set-up (a routine at the first start): EventEquipGet, EventEquipUse and
// EventUpgradeMaterialCallback listen to their record events and run at once; the buttons are
// bound; the sort label is set; then, once logged in and 0.1 s later, EventProperty listens to
// the player hero's stats and runs at once. Nothing is unsubscribed.
//
// List order (Sort0, stable, ascending; it reorders the pool itself, so the pool is saved in the
// shown order): key = ((10 - colour) * A + kind * B) * 200 + lv + id, with A = 10, B = 1 for
// equipRankType 0 (colour first) and A = 1, B = 10 otherwise (kind first).
//
// EventEquipGet, in order: the list's items go; the pool is sorted; rows = ceil(pool / columns);
// content height rows * 215 + 2000 and the material block at (0, -1300 - rows * 215); one item
// per pooled piece; the synthesis mark: copies of each synthesisable id (nextId != 0) are
// counted over the pool, then over the worn slots; a count above 2 shows the mark.
// EventEquipUse (nothing before the main menu exists): the main menu's upgrade dot hides; each
// worn slot shows its piece with an upgrade mark when lv < maxLv, the kind's material covers the
// level's materialCount and the coins cover its coinCount; then EventEquipGet.
// Sorting by the button flips equipRankType, relabels and rebuilds the list; it does not save.
// Each showing takes back the pair slots that a slot chooser hidden without closing (the return
// to the login state hides every panel) still holds.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/save/EquipDat.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class EquipItem;
class GoodsItem;

class UIWeapon : public eng::Component {
public:
    static constexpr int kSlots = 6;
    static constexpr float kRowHeight = 215.f;
    static constexpr float kContentBase = 2000.f;
    static constexpr float kMaterialTop = -1300.f;
    static constexpr int kWordHp = 145, kWordAtk = 146, kWordSortColour = 147, kWordSortKind = 148, kWordFight = 474;

    static UIWeapon* Instance() { return _instance.get(); }

    // ---- scene links ----
    eng::ObjectPtr<eng::GameObject> btSort, btSynth, btRole, btSkin;
    eng::ObjectPtr<eng::Text> textSort, textHp, textAtk, textFight;
    eng::ObjectPtr<eng::GridLayoutGroup> gridLayout;  // its column count is the items per row
    eng::ObjectPtr<eng::RectTransform> content;
    eng::ObjectPtr<eng::GameObject> equipParent;
    std::string itemTemplate = "UI/EquipItem";
    std::array<eng::ObjectPtr<EquipItem>, kSlots> equip_pos;
    std::array<eng::ObjectPtr<eng::GameObject>, kSlots> upgradeTips;
    eng::ObjectPtr<eng::RectTransform> materialParent;
    eng::ObjectPtr<GoodsItem> material_weapon, material_clothes, material_gloves, material_pet;
    eng::ObjectPtr<eng::ParticleEffect> particleEquip;
    eng::ObjectPtr<eng::GameObject> synthTip;

    // Copies of each equipment id, as counted by the last synthesis mark.
    std::map<int, int> equipsCount;

    // ---- operations ----
    void EquipUseParticle() {
        if (particleEquip) particleEquip->Play();
    }
    void EventEquipGet();
    void EventEquipUse();
    void EventUpgradeMaterialCallback();
    void EventProperty();
    // Sorts in place by the list key of the record's equipRankType.
    void Sort0(std::vector<EquipDat>& list) const;
    // The list key of a piece; a piece without its row counts colour and kind 0.
    static int SortKey(const EquipDat& dat, int rankType);
    void SortTip();

    // ---- buttons ----
    void BtSortCallback();
    void BtSynthCallback();
    void BtRoleCallback();
    void BtSkinCallback();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void BuildTree();
    eng::Routine SetUp();

    bool _setUp = false;
    static inline eng::ObjectPtr<UIWeapon> _instance;
};
