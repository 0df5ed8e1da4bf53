/*
 * Fills the panel table with the online panels, pairing each panel class with its UIObject slot.
 * Most entries only name the class; the login panel passes a function that adds the component and
 * builds its widgets in one step.
 */
#include "online/OnlineParts.h"

#include "core/ui/PanelRegistry.h"
#include "online/UINewVersion.h"
#include "online/UIRevive_Pvp.h"
#include "online/account/UILogin.h"
#include "online/account/UILogo.h"
#include "online/account/UIRegister.h"
#include "online/pvp/UIPVPSettlement.h"
#include "online/pvp/UIPause_Pvp.h"
#include "online/pvp/UIPvpBaoStar.h"
#include "online/pvp/UIPvpIntro.h"
#include "online/pvp/UIPvpMatching.h"
#include "online/pvp/UIPvpQuit.h"
#include "online/pvp/UISeasonEnd.h"
#include "online/rank/UIHomeRankPreview.h"
#include "online/rank/UIRank.h"

// The login function's body runs when that panel's object is made, not during this call, so
// nothing here needs a scene.
void RegisterOnlineParts() {
    // The template argument picks the component class and the member pointer picks the slot, so a
    // new panel needs both, plus its header above.
    PanelRegistry::Register<UINewVersion>(&UIObject::panel_uinewversion);
    PanelRegistry::Register<UILogo>(&UIObject::panel_uilogo);
    // The logo's tap logs in through the login panel while it is still hidden: its widgets are
    // built with the panel object, not when it is first shown.
    PanelRegistry::Register(&UIObject::panel_uilogin,
                            [](eng::GameObject& panel) { panel.AddComponent<UILogin>()->BuildWidgets(); });
    PanelRegistry::Register<UIRegister>(&UIObject::panel_uiregister);
    // The slot name lacks the "Pvp" of the class name, so a search for one does not find the
    // other.
    PanelRegistry::Register<UIPvpMatching>(&UIObject::panel_uimatching);
    PanelRegistry::Register<UIPVPSettlement>(&UIObject::panel_uipvpsettlement);
    PanelRegistry::Register<UIPvpIntro>(&UIObject::panel_uipvpintro);
    PanelRegistry::Register<UISeasonEnd>(&UIObject::panel_uiseasonend);
    PanelRegistry::Register<UIPvpBaoStar>(&UIObject::panel_uipvpbaostar);
    PanelRegistry::Register<UIPause_Pvp>(&UIObject::panel_uipause_pvp);
    PanelRegistry::Register<UIRevive_Pvp>(&UIObject::panel_uirevive_pvp);
    PanelRegistry::Register<UIPvpQuit>(&UIObject::panel_uipvpquit);
    PanelRegistry::Register<UIRank>(&UIObject::panel_uirank);
    PanelRegistry::Register<UIHomeRankPreview>(&UIObject::panel_uihomerankpreview);
}
