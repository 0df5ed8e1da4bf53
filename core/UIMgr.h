#pragma once
// The UI root and its panel table. A panel opens and closes by activating its object here;
// the links are set when the scene is built.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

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

    // The panel is linked and shown.
    static bool IsShown(const Panel& panel) { return panel && panel->activeInHierarchy(); }
};

class UIMgr : public eng::Component {
public:
    static UIMgr* Instance() { return _instance.get(); }

    UIObject ui;

    void Awake() override { _instance = this; }

private:
    static inline eng::ObjectPtr<UIMgr> _instance;
};
