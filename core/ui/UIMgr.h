#pragma once
// The UI root, on the canvas under the app root. It holds the panel table (one link per panel),
// the list of every panel, the black curtain of scene and room changes, and the canvas's
// rectangle and camera. When it is created it activates, once, the panels that register
// themselves as their class's single instance (and hide again), so code anywhere can show them
// later. Panels open and close by activating their object; there is no panel stack.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

// One link per panel, each to the panel's root object ("Panel_UI" + name, field in lower case).
class UIObject {
public:
    using Panel = eng::ObjectPtr<eng::GameObject>;
    Panel panel_uiactive, panel_uihero, panel_uihero_skin, panel_uilevelreward, panel_uiboxopen,
        panel_uigiftshop, panel_uitalent, panel_uiweapongirl_timelimit, panel_uigiftroll, panel_uipvpintro,
        panel_uimatching, panel_uipvpbaostar, panel_uiseasonend, panel_uiteachprompt, panel_uiboxintro,
        panel_uirank, panel_uihomepvpinfo, panel_uihomemap, panel_uihomeattention, panel_uihomerestore,
        panel_uiloadingcloud, panel_uimain, panel_uigame, panel_uihomeeditor, panel_uihomerankpreview,
        panel_uihomepvpshop, panel_uilottery, panel_uiweapongirl, panel_uiangel, panel_uidevil,
        panel_uigrandmaster, panel_uiingameupgrade, panel_uisettlement, panel_uipvpsettlement, panel_uirevive,
        panel_uirevive_pvp, panel_uilackofdiamondingame, panel_uipause, panel_uipause_pvp, panel_uipvpquit,
        panel_uiskipteachlevel, panel_uiteach, panel_uioffline, panel_uigift, panel_uigoldbuy,
        panel_uienergybuy, panel_uienableprotect, panel_uiset, panel_uiequipproperty, panel_uiequipsynth,
        panel_uiupgrade, panel_uiupgradehome, panel_uiequipuse, panel_uiequipsynthani, panel_uiupgradetalent,
        panel_uimaterialintro, panel_uilackofgold, panel_uichangename, panel_uiticketbuy, panel_uinewheroprompt,
        panel_uigoodsprompt, panel_uilogo, panel_uilogin, panel_uiregister, panel_uinewversion, panel_uiprompt,
        panel_uiloading;

    static constexpr size_t kPanelCount = 67;
    using Field = std::pair<std::string_view, Panel UIObject::*>;
    // Every field with its name, in declaration order.
    static const std::array<Field, kPanelCount>& Fields();

    // The panel is linked and shown.
    static bool IsShown(const Panel& panel) { return panel && panel->activeInHierarchy(); }
};

class UIMgr : public eng::Component {
public:
    static UIMgr* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::RectTransform> canvasRectTransform;
    eng::ObjectPtr<eng::Camera> canvasCamera;
    // The black curtain: its bool "show" true fades it in, false fades it out.
    eng::ObjectPtr<eng::Animator> blackBan;
    UIObject ui;
    std::vector<UIObject::Panel> uiPool;  // every panel of the table, in table order

    // The panels activated once when the UI root is created, in this order.
    static const std::array<UIObject::Panel UIObject::*, 20>& StartupPanels();

    // Back to the login state: leaves the cosmetics panel, then the hero panel, through their
    // back operations when they are open (so no preview outlives it), hides every panel, then
    // shows the main menu and the logo screen.
    void ResetLogin();
    // The pointer is over a UI element.
    bool ClickOnUI() const;
    // The point of the canvas rectangle over a world position (main camera to the screen, then
    // into the canvas with the canvas camera). (0, 0) with an error when there is no main camera.
    eng::Vector2 WorldToUIPos(const eng::Vector3& worldPosition) const;
    // Fills the panel table and the pool from the objects under the canvas whose names contain
    // "Panel_UI" (keyed by the name in lower case). Run when the scene is built; false, with an
    // error, when two objects have the same key.
    bool Refresh();

    void Awake() override;

private:
    static inline eng::ObjectPtr<UIMgr> _instance;
};
