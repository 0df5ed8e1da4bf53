/*
 * Fills a store row from one energy pack and passes that pack to the buy popup when tapped.
 * RegisterTemplate builds the widgets, Init stores the pack and writes its texts, and OnClick
 * reads the stored copy.
 */
#include "menus/store/EnergyItem.h"

#include <string>

#include "core/config/WordTranslation.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/scene/Resources.h"
#include "menus/store/PackRow.h"
#include "menus/store/UIEnergyBuy.h"

void EnergyItem::Init(const IAPEnergyConfig& p_config) {
    config = p_config;
    if (count) count->set_text(std::to_string(p_config.count));
    if (price) price->set_text(std::to_string(p_config.price));
    if (tip) tip->set_text(WordTranslation::GetWord(p_config.tip_wordId));
    if (icon) {
        icon->set_sprite("Store/" + std::string(p_config.icon));
        icon->SetNativeSize();
    }
}

void EnergyItem::OnClick() {
    // A row that Init has not filled yet ignores taps.
    if (!config) return;
    UIMgr* ui = UIMgr::Instance();
    // The popup shows a copy of the pack row as its picture, so a tap on that copy ends here
    // instead of opening the popup again.
    if (ui && UIObject::IsShown(ui->ui.panel_uienergybuy)) return;
    if (UIEnergyBuy* popup = UIEnergyBuy::Instance()) popup->Init(*config);
}

void EnergyItem::Start() {
    if (self) UGUIEventListener::Get(*self)->onPointerClickNoParameter.AddListener(this, &EnergyItem::OnClick);
}

void EnergyItem::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        eng::GameObject* root = eng::CreateUIObject("EnergyItem", nullptr);
        // BuildPackRow creates the shared card; only its colour differs from the gold row's.
        const PackRowWidgets w = BuildPackRow(*root, {0.12f, 0.3f, 0.35f, 1.f});
        auto* item = root->AddComponent<EnergyItem>();
        item->self = w.self;
        item->count = w.count;
        item->price = w.price;
        item->tip = w.tip;
        item->icon = w.icon;
        return root;
    });
}
