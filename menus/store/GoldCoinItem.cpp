/*
 * Fills a store row from one gold pack and keeps its coin amount in step with the player's income.
 * Init stores the pack, computes the amount and subscribes to talent upgrades, each of which runs
 * CalcCoinCount again; OnClick hands the latest amount to the popup, and OnDestroy ends the
 * subscription.
 */
#include "menus/store/GoldCoinItem.h"

#include <string>

#include "core/config/WordTranslation.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/scene/Resources.h"
#include "menus/offline/OfflineEarnings.h"
#include "menus/store/PackRow.h"
#include "menus/store/UIGoldBuy.h"
#include "player/stats/TalentCtrl.h"

void GoldCoinItem::Init(const IAPGoldCoinConfig& p_config) {
    // Must be stored before CalcCoinCount, which reads it and returns early without it.
    config = p_config;
    CalcCoinCount();
    if (price) price->set_text(std::to_string(p_config.price));
    if (tip) tip->set_text(WordTranslation::GetWord(p_config.tip_wordId));
    if (icon) {
        icon->set_sprite("Store/" + std::string(p_config.icon));
        icon->SetNativeSize();
    }
    // Init can run again on the same row; the flag keeps it from subscribing twice. With no
    // TalentCtrl yet, the flag stays false and the next Init tries again.
    if (!_listening)
        if (TalentCtrl* talents = TalentCtrl::Instance()) {
            talents->upgradeEvent.AddListener(this, &GoldCoinItem::CalcCoinCount, true);
            _listening = true;
        }
}

void GoldCoinItem::CalcCoinCount() {
    if (!config) return;
    // With an earning unit of 20 and a count of 2, the pack gives 20 x 2 x 60 = 2400 coins.
    coinCount = OfflineEarnings::earningUnit() * config->count * 60;
    if (count) count->set_text(std::to_string(coinCount));
}

void GoldCoinItem::OnClick() {
    if (!config) return;
    UIMgr* ui = UIMgr::Instance();
    if (ui && UIObject::IsShown(ui->ui.panel_uigoldbuy)) return;
    if (UIGoldBuy* popup = UIGoldBuy::Instance()) popup->Init(*config, coinCount);
}

void GoldCoinItem::Start() {
    if (self) UGUIEventListener::Get(*self)->onPointerClickNoParameter.AddListener(this, &GoldCoinItem::OnClick);
}

void GoldCoinItem::OnDestroy() {
    // Without this the event would keep a listener on a destroyed row.
    if (_listening)
        if (TalentCtrl* talents = TalentCtrl::Instance()) talents->upgradeEvent.RemoveListener(this, &GoldCoinItem::CalcCoinCount);
}

void GoldCoinItem::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        eng::GameObject* root = eng::CreateUIObject("GoldCoinItem", nullptr);
        const PackRowWidgets w = BuildPackRow(*root, {0.35f, 0.28f, 0.12f, 1.f});
        auto* item = root->AddComponent<GoldCoinItem>();
        item->self = w.self;
        item->count = w.count;
        item->price = w.price;
        item->tip = w.tip;
        item->icon = w.icon;
        return root;
    });
}
