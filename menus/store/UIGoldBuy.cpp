/*
 * Sells one gold pack for diamonds through a popup. Awake builds the widgets, Start wires both
 * buttons and then hides the popup, and Init shows it with a copy of the row and the coin count.
 * BtBuyCallback works from those two stored values and does nothing until Init has run once.
 */
#include "menus/store/UIGoldBuy.h"

#include <string>

#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "menus/store/GoldCoinItem.h"
#include "menus/store/PackRow.h"
#include "online/SDKEventMgr.h"

void UIGoldBuy::Awake() {
    _instance = this;
    const BuyPopupWidgets w = BuildBuyPopup(gameObject(), GoldCoinItem::kTemplate);
    coinItem = w.row ? w.row->GetComponent<GoldCoinItem>() : nullptr;
    textTitle = w.title;
    textPrice = w.price;
    btBuy = w.btBuy;
    btClose = w.btClose;
}

void UIGoldBuy::Start() {
    UGUIEventListener::Get(*btBuy)->onPointerClickNoParameter.AddListener(this, &UIGoldBuy::BtBuyCallback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIGoldBuy::BtCloseCallback);
    gameObject().SetActive(false);
}

void UIGoldBuy::Init(const IAPGoldCoinConfig& p_config, int p_coinCount) {
    gameObject().SetActive(true);
    config = p_config;
    // The caller's count is what the purchase adds and what the reward popup shows; the row
    // supplies the price, the title word and the id.
    coinCount = p_coinCount;
    if (coinItem) coinItem->Init(p_config);
    if (textTitle) textTitle->set_text(WordTranslation::GetWord(p_config.tip_wordId));
    if (textPrice) textPrice->set_text(std::to_string(p_config.price));
}

void UIGoldBuy::BtBuyCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr || !config) return;
    if (mgr->LackOfDiamond(config->price, true)) return;
    GameData& data = mgr->gameData;
    data.set_diamond(data.diamond() - config->price);
    data.set_coin(data.coin() + coinCount);
    const GoodsDat reward[] = {GoodsDat(1001, coinCount)};
    if (UIGoodsPrompt* prompt = UIGoodsPrompt::Instance()) prompt->Show(reward);
    mgr->Save(false);
    gameObject().SetActive(false);
    const int id = config->id;
    // Other ids are sold without analytics. Pack 2 sends 72 + 2 = 74 and 75 + 2 = 77.
    if (id >= 1 && id <= 3)
        if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
            sdk->SendEvent(72 + id, false);
            sdk->SendEvent(75 + id, true);
        }
}
