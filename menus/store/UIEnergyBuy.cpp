/*
 * Sells one energy-ball pack for diamonds through a popup. Awake builds the widgets, Start wires
 * both buttons and then hides the popup, and Init shows it again with a copy of the chosen row.
 * BtBuyCallback charges and grants from that copy, so it does nothing until Init has run once.
 */
#include "menus/store/UIEnergyBuy.h"

#include <string>

#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "menus/store/EnergyItem.h"
#include "menus/store/PackRow.h"
#include "online/SDKEventMgr.h"

void UIEnergyBuy::Awake() {
    _instance = this;
    const BuyPopupWidgets w = BuildBuyPopup(gameObject(), EnergyItem::kTemplate);
    // Stays null when no row was built or it lacks the component; Init then skips the row but
    // still fills title and price.
    coinItem = w.row ? w.row->GetComponent<EnergyItem>() : nullptr;
    textTitle = w.title;
    textPrice = w.price;
    btBuy = w.btBuy;
    btClose = w.btClose;
}

void UIEnergyBuy::Start() {
    UGUIEventListener::Get(*btBuy)->onPointerClickNoParameter.AddListener(this, &UIEnergyBuy::BtBuyCallback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIEnergyBuy::BtCloseCallback);
    gameObject().SetActive(false);
}

void UIEnergyBuy::Init(const IAPEnergyConfig& p_config) {
    gameObject().SetActive(true);
    config = p_config;
    if (coinItem) coinItem->Init(p_config);
    if (textTitle) textTitle->set_text(WordTranslation::GetWord(p_config.tip_wordId));
    if (textPrice) textPrice->set_text(std::to_string(p_config.price));
}

void UIEnergyBuy::BtBuyCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr || !config) return;
    if (mgr->LackOfDiamond(config->price, true)) return;
    GameData& data = mgr->gameData;
    data.set_diamond(data.diamond() - config->price);
    data.set_energyBall(data.energyBall() + config->count);
    const GoodsDat reward[] = {GoodsDat(1019, config->count)};
    if (UIGoodsPrompt* prompt = UIGoodsPrompt::Instance()) prompt->Show(reward);
    mgr->Save(false);
    gameObject().SetActive(false);
    const int id = config->id;
    // Other ids are sold without analytics. Pack 2 sends 177 + 4 = 181 and 178 + 4 = 182.
    if (id >= 1 && id <= 3)
        if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
            sdk->SendEvent(177 + 2 * id, false);
            sdk->SendEvent(178 + 2 * id, true);
        }
}
