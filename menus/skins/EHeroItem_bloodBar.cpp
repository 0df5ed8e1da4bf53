#include "menus/skins/EHeroItem_bloodBar.h"

#include <utility>

#include "core/config/Configs.h"
#include "core/save/GameDataMgr.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "menus/skins/UIHeroSkin.h"

void EHeroItem_bloodBar::Set(eng::ToggleGroup* group, const BloodBarConfig& p_config, UIHeroSkin& panel) {
    config = &p_config;
    SetCommon(group, panel, p_config.currency, p_config.price, p_config.name_wordId);
    for (auto [image, sprite] : {std::pair{&icon_bg, &p_config.icon_bg}, std::pair{&icon_fg, &p_config.icon_fg}})
        if (*image) {
            (*image)->set_sprite("Image/" + std::string(*sprite));
            (*image)->SetNativeSize();
        }
    // 4.
    if (Selected()) {
        if (selfToggle) selfToggle->SetIsOnWithoutNotify(true);
        if (group && selfToggle) group->NotifyToggleOn(*selfToggle, false);
        Select();
    }
    // 5.
    RefreshState();
}

bool EHeroItem_bloodBar::Owned() const {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr && config && mgr->HadBloodBar(config->id);
}

bool EHeroItem_bloodBar::Selected() const {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr && config && mgr->gameData.bloodBarID() == config->id;
}

void EHeroItem_bloodBar::BtSelectCallback() {
    if (config && uiHeroSkin && !Selected()) Select();
}

int EHeroItem_bloodBar::currency() const { return config ? config->currency : 0; }
int EHeroItem_bloodBar::price() const { return config ? config->price : 0; }

void EHeroItem_bloodBar::Unlock() {
    if (GameDataMgr* mgr = GameDataMgr::Instance(); mgr && config) mgr->UnlockBloodBar(config->id);
}

void EHeroItem_bloodBar::Select() {
    if (uiHeroSkin && config) uiHeroSkin->SelectBloodBar(*config);
}

void EHeroItem_bloodBar::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        eng::GameObject* root = eng::CreateUIObject("EHeroItem_bloodBar", nullptr);
        auto* item = root->AddComponent<EHeroItem_bloodBar>();
        BuildRow(*root, *item, item->icon_bg, &item->icon_fg);
        return root;
    });
}
