#include "menus/skins/EHeroItem_footprint.h"

#include <utility>

#include "core/config/Configs.h"
#include "core/save/GameDataMgr.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "menus/skins/UIHeroSkin.h"

void EHeroItem_footprint::Set(eng::ToggleGroup* group, const FootprintConfig& p_config, UIHeroSkin& panel) {
    config = &p_config;
    SetCommon(group, panel, p_config.currency, p_config.price, p_config.name_wordId);
    for (auto [image, sprite] : {std::pair{&icon_1, &p_config.icon}, std::pair{&icon_2, &p_config.icon}})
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

bool EHeroItem_footprint::Owned() const {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr && config && mgr->HadFootprint(config->id);
}

bool EHeroItem_footprint::Selected() const {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr && config && mgr->gameData.footprintID() == config->id;
}

void EHeroItem_footprint::BtSelectCallback() {
    if (config && uiHeroSkin && !Selected()) Select();
}

int EHeroItem_footprint::currency() const { return config ? config->currency : 0; }
int EHeroItem_footprint::price() const { return config ? config->price : 0; }

void EHeroItem_footprint::Unlock() {
    if (GameDataMgr* mgr = GameDataMgr::Instance(); mgr && config) mgr->UnlockFootprint(config->id);
}

void EHeroItem_footprint::Select() {
    if (uiHeroSkin && config) uiHeroSkin->SelectFootprint(*config);
}

void EHeroItem_footprint::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        eng::GameObject* root = eng::CreateUIObject("EHeroItem_footprint", nullptr);
        auto* item = root->AddComponent<EHeroItem_footprint>();
        BuildRow(*root, *item, item->icon_1, &item->icon_2);
        return root;
    });
}
