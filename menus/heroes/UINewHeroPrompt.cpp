/*
 * Shows a newly gained hero or skin by writing it into the game record, and puts the earlier
 * selection back on closing if the skin's hero is not owned. Both Show overloads end in
 * EnableSelf, which hides the close hint and starts a timed call to EnableClose. The hint's active
 * state doubles as the permission to close.
 */
#include "menus/heroes/UINewHeroPrompt.h"

#include "core/config/Configs.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UINewHeroPrompt::Awake() {
    _instance = this;
    // EnableSelf schedules and cancels this method by the same string, so the names must match.
    RegisterInvoke("EnableClose", &UINewHeroPrompt::EnableClose);
    if (!GetComponent<eng::Image>()) gameObject().AddComponent<eng::Image>()->set_color({0.f, 0.f, 0.f, 0.7f});
    if (!closeTip) {
        eng::GameObject* tip = eng::CreateUIObject("CloseTip", &transform());
        auto& rect = eng::RectTransform::Of(*tip);
        rect.set_sizeDelta({600.f, 60.f});
        rect.set_anchoredPosition({0.f, -600.f});
        auto* text = tip->AddComponent<eng::Text>();
        text->set_alignment(eng::TextAnchor::MiddleCenter);
        text->set_raycastTarget(false);
        closeTip = tip;
    }
}

void UINewHeroPrompt::Start() {
    UGUIEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener(this, &UINewHeroPrompt::BtBackCallback);
    gameObject().SetActive(false);
}

void UINewHeroPrompt::Show(const RoleConfig& config) {
    // Clears what an earlier showing remembered, so closing cannot restore an outdated hero.
    heroIdCache = -1;
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->gameData.set_roleID(config.id);
    EnableSelf();
}

void UINewHeroPrompt::Show(const RoleSkinConfig& config) {
    heroIdCache = -1;
    if (GameDataMgr* mgr = GameDataMgr::Instance()) {
        GameData& data = mgr->gameData;
        if (!mgr->HadHero(config.roleID)) {
            // Must be read before set_roleID below overwrites the selection; the skin remembered
            // is that of the previously selected hero.
            heroIdCache = data.roleID();
            skinIdCache = data.RoleSkinGet(heroIdCache);
        }
        data.set_roleID(config.roleID);
        data.RoleSkinSet(config.roleID, config.id);
    }
    EnableSelf();
}

void UINewHeroPrompt::EnableSelf() {
    if (closeTip) closeTip->SetActive(false);
    gameObject().SetActive(true);
    // Drops a call still pending from an earlier Show, which would otherwise reveal the hint
    // before the full delay of this one.
    CancelInvoke("EnableClose");
    Invoke("EnableClose", kCloseDelay);
}

void UINewHeroPrompt::EnableClose() {
    if (closeTip) closeTip->SetActive(true);
}

void UINewHeroPrompt::BtBackCallback() {
    if (!closeTip || !closeTip->activeSelf()) return;
    gameObject().SetActive(false);
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    if (heroIdCache >= 0) {
        mgr->gameData.set_roleID(heroIdCache);
        mgr->gameData.RoleSkinSet(heroIdCache, skinIdCache);
    }
    // Runs with or without a restore, and after it, so the record is saved with the final
    // selection.
    mgr->Save(false);
}
