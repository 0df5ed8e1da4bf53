#pragma once
// The box-opening panel: draws the contents of an equipment box, grants them at once, then
// reveals them moving from the opened box into a grid of ten slots. The store is its only opener.
//
// Pools (built once from the equipment table, rows in table order, each id weighted by its
// lotteryRatio; a ratio of 0 or less joins nothing): gold = colours 1 and 2, obsidian = 2, 3
// and 4, purple = 4, white = 1. A draw takes one weighted place uniformly.
//
// OpenBox(type): 0 gold box, 1 obsidian box, 2 ten obsidian draws, -1 skin box; any other type
// shows the panel and draws nothing. It takes no price. In order:
//   0. every pool the box may draw from must hold an id: otherwise an error is logged, nothing is
//      drawn or shown, and false tells the caller not to take its price;
//   1. sound "boxopen" at 0.7; the box's model shown (gold: box_y, skin: box_h, else box_p) at
//      (0, -350, -125) with its tweens stopped, the caption cleared, the panel shown, slot 0 next;
//   2. draw and grant: one id from the gold or obsidian pool (GetEquip(id, 1)); ten obsidian
//      draws (GetEquip(ids), all at level 1); or a skin-box roll n from {0,1,1,1,2,2,3}: n > 0
//      grants n skin chips (GetGoods(1011, n)) and lists n copies of 1011, 0 grants one white item;
//   3. the reveal starts with the result list. True when something was drawn.
// Ten draws: slots 0..9 in order, counting purple draws; a purple draw that makes the count
// exceed 3 is drawn again, while the obsidian pool holds an id of another colour (otherwise it
// stays). With no purple after ten slots, a uniform slot takes an id of the purple pool.
//
// Reveal: every slot shown for several results, else slot 0 only; at the end of the frame the
// model's "state" = 1, 1 s; then each result in turn: a goods id (text "1...") flies as a goods
// icon, an equipment id ("2...") as an equipment tile, from creatPoint to its slot in 0.4 s
// (linear), starting at scale 0.1; other ids make no tile but use up their slot. A single result
// scales to 1.5 (slot 0 too) and fills the caption (equipment: colour word, line break, name,
// tinted by colour; goods: empty); several scale to 1 (slot 0 at 1). 0.2 s between results.
// Then "state" = -1, 1 s, the model drops to (0, -1500, -125) in 0.5 s, 0.6 s, model hidden.
// Arrivals: "equipget" and a punch of the slot; equipment fills the slot's tile (the flying tile
// goes), goods clear the slot's tile and stay over it until leaving.
// Back while the current model (box_y, else box_p, else box_h by which is active) is shown
// skips the reveal to its end (every result in its slot, the model hidden); after that it
// leaves: the goods icons go, the panel hides and the record is saved.
#include <array>
#include <functional>
#include <span>
#include <vector>

#include "core/config/Configs.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class EquipItem_Box;
class GoodsItem;

class UIBoxOpen : public eng::Component {
public:
    static constexpr int kGridSlots = 10;
    static constexpr int kSkinChip = 1011;
    static constexpr int kPurple = 4;
    static constexpr int kPurpleCap = 3;

    // A uniform integer in [0, n).
    using Roll = std::function<int(int n)>;

    // A weighted draw pool: the ids in the order added, each taking `weight` places.
    class BoxPool {
    public:
        struct Entry {
            int id = 0;
            int colour = 0;
            int end = 0;  // one past the entry's last place
        };
        void Add(int id, int colour, int weight);
        void Clear() { entries_.clear(); }
        int size() const { return entries_.empty() ? 0 : entries_.back().end; }
        bool empty() const { return size() == 0; }
        // The places of that id (its weight; summed when added twice).
        int Count(int id) const;
        bool HoldsColourOtherThan(int colour) const;
        // One place drawn uniformly. The pool must not be empty.
        const Entry& Draw(const Roll& roll) const;

    private:
        std::vector<Entry> entries_;
    };

    static UIBoxOpen* Instance() { return _instance.get(); }

    // ---- pools ----
    BoxPool boxPool_gold, boxPool_obsidian, boxPool_obsidian_purple, boxPool_white;
    std::array<int, 7> boxPool_skin = {0, 1, 1, 1, 2, 2, 3};

    // ---- scene links ----
    eng::ObjectPtr<eng::Animator> box_y, box_p, box_h;  // gold, obsidian and skin box models
    eng::ObjectPtr<eng::Text> textEquipName;
    eng::ObjectPtr<eng::GameObject> creatPoint;
    eng::ObjectPtr<eng::GameObject> grid;  // child i is slot i, each with an EquipItem_Box
    eng::ObjectPtr<eng::GameObject> btBack;
    const char* equipTemplate = "UI/EquipItem_Box";
    const char* goodsTemplate = "UI/GoodsItem";

    int positionIndex = 0;
    std::vector<eng::ObjectPtr<eng::GameObject>> clearObjs;  // goods icons left over the slots

    // Rebuilds the four pools from those rows.
    void BuildPools(std::span<const EquipConfig> rows);
    bool OpenBox(int p_type);
    // The ids a box of that type draws with `roll`, granting nothing (pools as they are).
    std::vector<int> DrawResults(int p_type, const Roll& roll) const;
    // Whether every pool a box of that type may draw from holds an id.
    bool CanDraw(int p_type) const;
    // The model of the box being shown.
    eng::Animator* curAni() const;
    eng::GameObject* Slot(int index) const;

    void BtBackCallback();
    void MoveEnd(EquipItem_Box& tile);
    void MoveEnd_Goods(GoodsItem& item);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BuildTree();
    void Grant(int p_type, const std::vector<int>& results);
    void StopReveal();
    void SkipReveal();
    void Caption(int id);
    void PunchSlot(int index);
    eng::Routine Reveal(std::vector<int> results);

    bool _poolsBuilt = false;
    std::vector<int> _results;  // the box being revealed
    std::vector<eng::ObjectPtr<eng::GameObject>> _moving;  // tiles on their way to a slot
    static inline eng::ObjectPtr<UIBoxOpen> _instance;
};
