#pragma once
// The synthesis panel: three pieces of one equipment id become one piece of its nextId at the
// level of the first piece picked. It lists every synthesisable piece (nextId != 0), pooled
// then worn, and takes up to three picks into its slots.
//
// Each showing rebuilds it, in order: picks dropped (onlyLook off, button and slots hidden),
// the list at its top; copies counted per id over the candidates; the list's items go; the
// candidates sorted (Sort0); content height (candidates / 5, cut) * 215 + 210; one item per
// candidate, marked tip_synth when its id has three or more copies.
// Sort0 (stable, ascending): (100 - copies) * 10000 + kind * 2000 + (10 - colour) * 200 + lv + id.
//
// Pick (SelectEquip): into the first hidden slot (none free: nothing): a copy of the item flies
// there in 0.2 s while onlyLook blocks every item's click; the item is marked selected; the
// first pick bans every item of another id. MoveEnd shows the slot with the piece and, with all
// three slots shown, the synthesis button.
// Unpick (UnSelectEquip): the shown slot holding the same piece hides and its item loses the
// selected mark; unpicking slot 0 drops every pick and ban; the button hides in every case.
// Synthesis: the button hides; the three pieces leave the record (a worn one leaves its slot
// empty); one piece of slot 0's nextId at slot 0's level is granted (to the pool); the
// EquipSynth task step; save; rebuild (the slots keep their pieces, hidden); the animation.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/save/EquipDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class EquipItem;

class UIEquipSynth : public eng::Component {
public:
    static constexpr int kPerRow = 5;
    static constexpr float kRowHeight = 215.f;
    static constexpr float kContentBase = 210.f;
    static constexpr float kMoveTime = 0.2f;

    static UIEquipSynth* Instance() { return _instance.get(); }

    // ---- scene links ----
    eng::ObjectPtr<eng::ScrollRect> scroll;
    eng::ObjectPtr<eng::GameObject> btSynth, btBack;
    eng::ObjectPtr<eng::RectTransform> content;
    std::string itemTemplate = "UI/EquipItem";
    eng::ObjectPtr<eng::GameObject> equipParent;
    std::array<eng::ObjectPtr<EquipItem>, 3> equip_pos;

    // ---- state ----
    std::array<eng::ObjectPtr<EquipItem>, 3> equip_pos_item_cache;  // the list item picked into each slot
    std::vector<eng::ObjectPtr<EquipItem>> items;                    // list items in shown order
    std::vector<EquipDat> equips;                                    // candidates in shown order
    std::map<int, int> equipsCount;                                  // candidates per equipment id
    bool onlyLook = false;                                           // a pick is moving to its slot
    int t_installIndex = -1;                                         // the slot of the current pick

    void SelectEquip(EquipItem& item);
    void UnSelectEquip(EquipItem& item);
    void MoveEnd(EquipItem& copy);
    void BtSynthCallback();
    void BtBackCallback() { gameObject().SetActive(false); }
    void Sort0(std::vector<EquipDat>& list) const;
    // The candidate key of a piece under the current counts.
    int SortKey(const EquipDat& dat) const;
    // The rebuild that each showing runs.
    void Rebuild();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void BuildTree();
    bool _started = false;
    static inline eng::ObjectPtr<UIEquipSynth> _instance;
};
