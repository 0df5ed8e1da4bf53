/*
 * Handles a skin row, whose state depends on two things, the skin and its hero. Set fills the row
 * and may make the panel select it; later taps and purchases reach the panel's SelectSkin, which
 * refreshes the listed rows.
 */
#include "menus/skins/EHeroItem_skin.h"

#include "core/config/Configs.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIPrompt.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "menus/skins/UIHeroSkin.h"

void EHeroItem_skin::Set(eng::ToggleGroup* group, const RoleSkinConfig& p_config, UIHeroSkin& panel) {
    config = &p_config;
    SetCommon(group, panel, p_config.currency, p_config.price, p_config.name_wordId);
    if (icon) {
        icon->set_sprite("Image/" + std::string(p_config.icon));
        icon->SetNativeSize();
    }
    // 4.
    GameDataMgr* mgr = GameDataMgr::Instance();
    // Compares the worn id alone, not Selected(), which also asks for ownership. The toggle is set
    // silently, so filling a row does not run BtToggleCallback.
    if (mgr && mgr->gameData.RoleSkinGet(p_config.roleID) == p_config.id) {
        if (selfToggle) selfToggle->SetIsOnWithoutNotify(true);
        if (group && selfToggle) group->NotifyToggleOn(*selfToggle, false);
        // SelectSkin changes the current hero. Without this test each hero's worn row would take
        // over in turn, and the last one filled would win.
        if (p_config.roleID == panel.heroIdCache) panel.SelectSkin(p_config);
    }
    // 5.
    RefreshState();
}

bool EHeroItem_skin::Owned() const {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr && config && mgr->HadSkin(config->id);
}

// A worn skin may be unowned, since SelectSkin stores it without that condition. Such a row is not
// selected here, so RefreshState offers btBuy.
bool EHeroItem_skin::Selected() const {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr && config && mgr->gameData.RoleSkinGet(config->roleID) == config->id && mgr->HadSkin(config->id) &&
           mgr->HadHero(config->roleID);
}

void EHeroItem_skin::BtSelectCallback() {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr || !config || !uiHeroSkin) return;
    // The second test lets a tap change heroes: with hero 1 cached, the skin hero 0 already wears
    // can still be selected.
    if (mgr->gameData.RoleSkinGet(config->roleID) != config->id || config->roleID != uiHeroSkin->heroIdCache)
        uiHeroSkin->SelectSkin(*config);
}

// Without a config the currency is 0, which ends BtBuyCallback before anything is taken.
int EHeroItem_skin::currency() const { return config ? config->currency : 0; }
int EHeroItem_skin::price() const { return config ? config->price : 0; }

bool EHeroItem_skin::MayBuy() {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    if (mgr && config && mgr->HadHero(config->roleID)) return true;
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(PromptType::PleaseUnlockHero);
    return false;
}

void EHeroItem_skin::Unlock() {
    if (GameDataMgr* mgr = GameDataMgr::Instance(); mgr && config) mgr->UnlockSkin(config->id);
}

void EHeroItem_skin::Select() {
    if (uiHeroSkin && config) uiHeroSkin->SelectSkin(*config);
}

void EHeroItem_skin::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        eng::GameObject* root = eng::CreateUIObject("EHeroItem_skin", nullptr);
        auto* item = root->AddComponent<EHeroItem_skin>();
        BuildRow(*root, *item, item->icon, nullptr);
        return root;
    });
}
