/*
 * Fills one day of the reward track and handles its two claim buttons. Init draws the row with
 * both rewards locked, then opens what the player's purchase covers by comparing the day with that
 * reward line's progress counter. Claim grants a reward, advances the counter and sends the event
 * through which the days are redrawn, so the display follows the record.
 */
#include "menus/rewards/EGiftRollItem.h"

#include <span>
#include <vector>

#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "engine/platform/Clock.h"

namespace {

// Picks a larger picture for a larger amount. For 1001, 3999 gives coin_01, 4000 coin_02 and 9000
// coin_03; for 1019, 34 is still upgrate_01 and 35 is upgrate_02. The empty result for other ids
// tells IconOf to use the goods' own icon.
std::string StoreSprite(int goodsId, int count) {
    switch (goodsId) {
        case 1001: return count < 4000 ? "coin_01" : count < 9000 ? "coin_02" : "coin_03";
        case 1002:
            if (count < 300) return "diamond_01";
            if (count < 350) return "diamond_02";
            if (count < 400) return "diamond_03";
            if (count < 450) return "diamond_04";
            if (count < 500) return "diamond_05";
            return "diamond_06";
        case 1019: return count <= 34 ? "upgrate_01" : count <= 44 ? "upgrate_02" : "upgrate_03";
        default: return {};
    }
}

void Show(const eng::ObjectPtr<eng::GameObject>& o, bool show) {
    if (o) o->SetActive(show);
}

}  // namespace

int EGiftRollItem::ElapsedDays() {
    // The cast drops the part day: 47 hours after the start count as 1, so day 2 lights at 48
    // hours.
    return static_cast<int>((eng::Clock::Now() - Global::giftRollStartTime).TotalDays());
}

std::string EGiftRollItem::IconOf(int goodsId, int count) {
    // The goods table is asked first. Only an id missing there is tried as equipment, and then
    // only if its first decimal digit is 2.
    if (const GoodsConfig* goods = ConfigLoadMgr::goodsConfigMgr.GetData(goodsId)) {
        if (goods->kind == 1) return "Image/" + std::string(goods->icon);
        if (std::string store = StoreSprite(goodsId, count); !store.empty()) return "Store/" + store;
        return "Goods/" + std::string(goods->icon);
    }
    if (std::to_string(goodsId)[0] == '2')
        if (const EquipConfig* equip = ConfigLoadMgr::equipConfigMgr.GetData(goodsId)) return "Equip/" + std::string(equip->icon);
    return {};
}

void EGiftRollItem::Start() {
    // Keeps a repeated Start from attaching the handlers twice, which would run Claim twice for
    // one press.
    if (_wired) return;
    _wired = true;
    if (btSvip) UGUIEventListener::Get(*btSvip)->onPointerClickNoParameter.AddListener(this, &EGiftRollItem::BtSvipCallback);
    if (btVip) UGUIEventListener::Get(*btVip)->onPointerClickNoParameter.AddListener(this, &EGiftRollItem::BtVipCallback);
}

void EGiftRollItem::Init(const GiftRollConfig& row) {
    // Keeps the address, not a copy, so the config row must outlive this item.
    giftRollConfig = &row;
    goodsConfig_svip = ConfigLoadMgr::goodsConfigMgr.GetData(row.goodsId_svip);
    goodsConfig_vip = ConfigLoadMgr::goodsConfigMgr.GetData(row.goodsId_vip);
    for (auto [image, id, count] : {std::tuple{imageIcon_svip.get(), row.goodsId_svip, row.count_svip},
                                    std::tuple{imageIcon_vip.get(), row.goodsId_vip, row.count_vip}}) {
        if (!image) continue;
        image->set_sprite(IconOf(id, count));
        image->SetNativeSize();
    }
    if (textCount_svip) textCount_svip->set_text("x" + std::to_string(row.count_svip));
    if (textCount_vip) textCount_vip->set_text("x" + std::to_string(row.count_vip));
    if (textIndex) textIndex->set_text(std::to_string(row.id));
    Show(objIndexBg_light, ElapsedDays() >= row.id);
    // Sets the fully locked look before the early returns below, and clears marks left by an
    // earlier Init when the row is redrawn.
    for (auto* o : {&objGeted_svip, &objGeted_vip, &objGetTip_svip, &objGetTip_vip}) Show(*o, false);
    Show(objLock_svip, true);
    Show(objLock_vip, true);
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const GameData& data = mgr->gameData;
    // A purchase made for another version of the track does not count; both rewards stay locked.
    if (data.giftRollVersion_purchased != Global::giftRollVersion) return;
    // SVIP opens both reward lines, VIP only its own.
    if (data.haveGiftRoll_svip) {
        SetSVip();
        SetVip();
    } else if (data.haveGiftRoll_vip) {
        SetVip();
    }
}

void EGiftRollItem::SetSVip() {
    // Uses the manager without a null check, so it may be called only after a check such as the
    // one in Init.
    Mark(GameDataMgr::Instance()->gameData.getProgress_svipGiftRoll, objLock_svip.get(), objGetTip_svip.get(),
         objGeted_svip.get());
}

void EGiftRollItem::SetVip() {
    Mark(GameDataMgr::Instance()->gameData.getProgress_vipGiftRoll, objLock_vip.get(), objGetTip_vip.get(),
         objGeted_vip.get());
}

// With progress 3 and 4 days elapsed, day 2 is claimed, day 3 is claimable, and day 4 stays locked
// although it is lit, because days are claimed in order. With 2 days elapsed, day 3 is locked too.
void EGiftRollItem::Mark(int progress, eng::GameObject* lock, eng::GameObject* tip, eng::GameObject* geted) {
    const int day = giftRollConfig->id;
    const bool lit = ElapsedDays() >= day;
    if (day == progress && lit) {
        if (lock) lock->SetActive(false);
        if (tip) tip->SetActive(true);
    } else if (day < progress) {
        if (lock) lock->SetActive(false);
        if (tip) tip->SetActive(false);
        if (geted) geted->SetActive(true);
    }
}

void EGiftRollItem::BtSvipCallback() { Claim(true); }
void EGiftRollItem::BtVipCallback() { Claim(false); }

void EGiftRollItem::Claim(bool svip) {
    const eng::ObjectPtr<eng::GameObject>& tip = svip ? objGetTip_svip : objGetTip_vip;
    GameDataMgr* mgr = GameDataMgr::Instance();
    // The visible tip is the claimable state: Init hides it and Mark shows it only for the next
    // day in line, once lit.
    if (!mgr || !giftRollConfig || !tip || !tip->activeSelf()) return;
    const int id = svip ? giftRollConfig->goodsId_svip : giftRollConfig->goodsId_vip;
    const int count = svip ? giftRollConfig->count_svip : giftRollConfig->count_vip;
    // Rolled once and kept, so the popup shows exactly the goods that were granted; a second roll
    // could differ.
    const std::vector<GoodsDat> goods = Global::RandomEquipMaterial(id, count);
    mgr->GetGoods(std::span<const GoodsDat>(goods));
    if (UIGoodsPrompt* prompt = UIGoodsPrompt::Instance()) prompt->Show(std::span<const GoodsDat>(goods));
    GameData& data = mgr->gameData;
    // Raised before the event, so a redraw sees this day as claimed and the next one as current.
    ++(svip ? data.getProgress_svipGiftRoll : data.getProgress_vipGiftRoll);
    GameDataMgr::eventGiftRoll.SendEvent();
    mgr->Save(false);
}
