/*
 * Offers a few randomly drawn pieces of equipment for diamonds and closes after one purchase. The
 * widgets are built once on waking, while each opening draws a new offer from a weighted pool of
 * ids that comes from the config list. The slot's item holds the offered id, and the price is
 * looked up from that id both when it is displayed and when it is paid.
 */
#include "battle_ui/seller/UIWeaponGirl.h"

#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "menus/equip/EquipItem.h"

void UIWeaponGirl::Awake() { BuildTree(); }

void UIWeaponGirl::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.6f}, true);
    eng::GameObject* box = Rect(transform(), "Box", {960.f, 900.f});
    Picture(*box, {0.15f, 0.2f, 0.3f, 0.95f});
    for (int k = 0; k < kSlots; ++k) {
        // Centres three slots at x -300, 0 and 300; another slot count would need another offset
        // here and a further buy callback below.
        const float x = static_cast<float>(k - 1) * 300.f;
        eng::GameObject* slot = Rect(box->transform(), "Equip" + std::to_string(k + 1), {EquipItem::kSize, EquipItem::kSize}, {x, 150.f});
        equips[static_cast<size_t>(k)] = EquipItem::Build(*slot);
        textPrice[static_cast<size_t>(k)] = Label(*Rect(box->transform(), "TextPrice" + std::to_string(k + 1), {260.f, 60.f}, {x, -10.f}), 40);
        btBuy[static_cast<size_t>(k)] = WordButton(box->transform(), "BtBuy" + std::to_string(k + 1), {240.f, 100.f}, {x, -120.f}, kBuyWord);
    }
    btClose = WordButton(box->transform(), "BtClose", {300.f, 110.f}, {0.f, -340.f}, 2109, {0.35f, 0.35f, 0.4f, 1.f});
    UGUIEventListener::Get(*btBuy[0])->onPointerClickNoParameter.AddListener(this, &UIWeaponGirl::BtBuy1Callback);
    UGUIEventListener::Get(*btBuy[1])->onPointerClickNoParameter.AddListener(this, &UIWeaponGirl::BtBuy2Callback);
    UGUIEventListener::Get(*btBuy[2])->onPointerClickNoParameter.AddListener(this, &UIWeaponGirl::BtBuy3Callback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIWeaponGirl::BtCloseCallback);
}

// Linear search that returns a pointer into the config list, valid while that list is unchanged;
// with a repeated id the first row wins. Callers must handle null.
const EquipGirlConfig* UIWeaponGirl::RowOf(int equipId) {
    for (const auto& row : ConfigLoadMgr::equipGirlMgr.list)
        if (row.id == equipId) return &row;
    return nullptr;
}

void UIWeaponGirl::OnEnable() {
    if (_equipPool.empty())
        for (const auto& row : ConfigLoadMgr::equipGirlMgr.list)
            for (int n = 0; n < row.lotteryRatio; ++n) _equipPool.push_back(row.id);
    const bool offer = !_equipPool.empty();
    for (size_t k = 0; k < kSlots; ++k) {
        if (equips[k]) equips[k]->gameObject().SetActive(offer);
        if (textPrice[k]) textPrice[k]->gameObject().SetActive(offer);
        // Set on each opening in both directions, so slots hidden by an empty offer come back once
        // the pool has entries.
        if (btBuy[k]) btBuy[k]->SetActive(offer);
        if (!offer || !equips[k]) continue;
        const int id = eng::Random::Pick(_equipPool);
        equips[k]->SetEquip(EquipDat(id, 1));
        const EquipGirlConfig* row = RowOf(id);
        if (textPrice[k]) textPrice[k]->set_text("x" + std::to_string(row ? row->price : 0));
    }
}

int UIWeaponGirl::offered(int slot) const {
    // The slot must be 0 to 2. An inactive item reports 0 because it may still hold the piece from
    // an earlier offer.
    const auto& item = equips[static_cast<size_t>(slot)];
    return item && item->gameObject().activeSelf() ? item->dat().equipId : 0;
}

void UIWeaponGirl::Buy(EquipItem& p_item) {
    if (!p_item.gameObject().activeSelf()) return;
    const int id = p_item.dat().equipId;
    const EquipGirlConfig* row = RowOf(id);
    GameDataMgr* dataMgr = GameDataMgr::Instance();
    if (!row || !dataMgr) return;
    // True means the price cannot be met, so nothing has been taken yet and the panel stays open.
    if (dataMgr->LackOfDiamond(row->price, true)) return;
    dataMgr->gameData.set_diamond(dataMgr->gameData.diamond() - row->price);
    dataMgr->GetEquip(id, 1);
    gameObject().SetActive(false);
    // Saved after both changes, so the record holds the payment together with the piece: 120
    // diamonds at a price of 50 are stored as 70.
    dataMgr->Save(false);
}

void UIWeaponGirl::BuySlot(int slot) {
    if (EquipItem* item = equips[static_cast<size_t>(slot)].get()) Buy(*item);
}

void UIWeaponGirl::BtBuy1Callback() { BuySlot(0); }
void UIWeaponGirl::BtBuy2Callback() { BuySlot(1); }
void UIWeaponGirl::BtBuy3Callback() { BuySlot(2); }
void UIWeaponGirl::BtCloseCallback() { gameObject().SetActive(false); }
