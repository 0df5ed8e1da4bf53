/*
 * Connects the battle panels' classes to the UIObject slots they belong to, and supplies the
 * builder for the two canvas parts that are not panels. RegisterBattleUiParts only makes the
 * registrations; the canvas builder is passed on as a callback that receives the root object.
 */
#include "battle_ui/BattleUiParts.h"

#include "battle_ui/hud/ESkillTip.h"
#include "battle_ui/hud/UIGame.h"
#include "battle_ui/hud/UIHudTextMgr.h"
#include "battle_ui/lottery/UILottery.h"
#include "battle_ui/offers/UIAngel.h"
#include "battle_ui/offers/UIDevil.h"
#include "battle_ui/offers/UIGrandmaster.h"
#include "battle_ui/pause/UIPause.h"
#include "battle_ui/revive/UILackOfDiamondInGame.h"
#include "battle_ui/revive/UIRevive.h"
#include "battle_ui/seller/UIWeaponGirl.h"
#include "battle_ui/settlement/UISettlement.h"
#include "battle_ui/upgrade/UIInGameUpgrade.h"
#include "core/app/MainScene.h"
#include "core/ui/PanelRegistry.h"
#include "engine/scene/GameObject.h"

namespace {

// The floating texts and the skill banner live on the canvas just above the HUD: over the
// battle and the HUD, under every panel that opens over a run.
void BuildBattleCanvasParts(eng::GameObject& root) {
    // Without a canvas neither part is built.
    eng::Transform* canvas = root.transform().Find("Canvas");
    if (!canvas) return;
    eng::Transform* hud = canvas->Find("Panel_UIGame");
    eng::GameObject* texts = UIHudTextMgr::Build(*canvas);
    eng::GameObject* banner = ESkillTip::Build(*canvas);
    // With the HUD at index 3 the texts go to 4 and the banner to 5, so the banner draws over the
    // texts. The texts are placed first, because inserting them later would push the banner one
    // place further. Without a HUD both stay where Build put them.
    if (hud) {
        texts->transform().SetSiblingIndex(hud->GetSiblingIndex() + 1);
        banner->transform().SetSiblingIndex(hud->GetSiblingIndex() + 2);
    }
}

}  // namespace

void RegisterBattleUiParts() {
    PanelRegistry::Register<UILottery>(&UIObject::panel_uilottery);
    PanelRegistry::Register<UIGame>(&UIObject::panel_uigame);
    PanelRegistry::Register<UIPause>(&UIObject::panel_uipause);
    PanelRegistry::Register<UIInGameUpgrade>(&UIObject::panel_uiingameupgrade);
    PanelRegistry::Register<UIAngel>(&UIObject::panel_uiangel);
    PanelRegistry::Register<UIDevil>(&UIObject::panel_uidevil);
    PanelRegistry::Register<UIGrandmaster>(&UIObject::panel_uigrandmaster);
    PanelRegistry::Register<UIRevive>(&UIObject::panel_uirevive);
    PanelRegistry::Register<UILackOfDiamondInGame>(&UIObject::panel_uilackofdiamondingame);
    PanelRegistry::Register<UISettlement>(&UIObject::panel_uisettlement);
    PanelRegistry::Register<UIWeaponGirl>(&UIObject::panel_uiweapongirl);
    // The time-limited variant has its own class and its own slot, so it is registered separately.
    PanelRegistry::Register<UIWeaponGirl_timeLimit>(&UIObject::panel_uiweapongirl_timelimit);
    RegisterAppRootPart("BattleCanvas", BuildBattleCanvasParts);
}
