#pragma once
// The equipment seller's panel (panel_uiweapongirl, opened by the room character EquipGirl).
// Opening: the pool is filled once (each EquipGirlConfig id lotteryRatio times) and kept for
// later openings; three independent uniform draws (a piece may fill two or three slots) show
// at level 1 with "x" + the row's price. A pool without weight offers nothing: only the close
// button shows.
// Buy(slot's item): a lack of diamonds (the in-battle lack panel opens) keeps the offer; else
// diamonds - price, the piece at level 1 into the inventory, the panel closes, the record is
// saved. Close hides the panel. The time scale is never touched.
// UIWeaponGirl_timeLimit is the same panel on panel_uiweapongirl_timelimit (nothing opens it).
#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class EquipItem;
struct EquipGirlConfig;

class UIWeaponGirl : public eng::Component {
public:
    static constexpr int kSlots = 3;
    static constexpr int kBuyWord = 3050;

    eng::ObjectPtr<eng::GameObject> btClose;
    std::array<eng::ObjectPtr<eng::GameObject>, kSlots> btBuy;
    std::array<eng::ObjectPtr<EquipItem>, kSlots> equips;
    std::array<eng::ObjectPtr<eng::Text>, kSlots> textPrice;

    const std::vector<int>& equipPool() const { return _equipPool; }
    // The offered equipment id of a slot (0 when nothing is offered).
    int offered(int slot) const;

    void Buy(EquipItem& p_item);
    void BtBuy1Callback();
    void BtBuy2Callback();
    void BtBuy3Callback();
    void BtCloseCallback();

    void Awake() override;
    void OnEnable() override;

private:
    void BuildTree();
    void BuySlot(int slot);
    static const EquipGirlConfig* RowOf(int equipId);

    std::vector<int> _equipPool;
};

class UIWeaponGirl_timeLimit : public UIWeaponGirl {};
