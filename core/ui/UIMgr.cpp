/*
 * Links the panels found under the canvas to named fields and switches them on and off through
 * those links. Refresh fills both the table and uiPool from object names, using the list in
 * UIObject::Fields. Awake then activates the start-up panels through the table, and ResetLogin
 * hides whatever the pool holds. Awake does not call Refresh itself, so the links have to exist
 * before it runs. WorldToUIPos depends on the rectangle and camera that Awake takes from its own
 * object.
 */
#include "core/ui/UIMgr.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "menus/heroes/UIHero.h"
#include "menus/skins/UIHeroSkin.h"

const std::array<UIObject::Field, UIObject::kPanelCount>& UIObject::Fields() {
// The macro makes the name and the member pointer from one token, so the lookup key cannot differ
// from the field it fills.
#define F(name) Field(#name, &UIObject::name)
    // kPanelCount has to match this list: one entry too many does not compile, while one too few
    // leaves an empty pair at the end.
    static const std::array<Field, kPanelCount> fields = {
        F(panel_uiactive),
        F(panel_uihero),
        F(panel_uihero_skin),
        F(panel_uilevelreward),
        F(panel_uiboxopen),
        F(panel_uigiftshop),
        F(panel_uitalent),
        F(panel_uiweapongirl_timelimit),
        F(panel_uigiftroll),
        F(panel_uipvpintro),
        F(panel_uimatching),
        F(panel_uipvpbaostar),
        F(panel_uiseasonend),
        F(panel_uiteachprompt),
        F(panel_uiboxintro),
        F(panel_uirank),
        F(panel_uihomepvpinfo),
        F(panel_uihomemap),
        F(panel_uihomeattention),
        F(panel_uihomerestore),
        F(panel_uiloadingcloud),
        F(panel_uimain),
        F(panel_uigame),
        F(panel_uihomeeditor),
        F(panel_uihomerankpreview),
        F(panel_uihomepvpshop),
        F(panel_uilottery),
        F(panel_uiweapongirl),
        F(panel_uiangel),
        F(panel_uidevil),
        F(panel_uigrandmaster),
        F(panel_uiingameupgrade),
        F(panel_uisettlement),
        F(panel_uipvpsettlement),
        F(panel_uirevive),
        F(panel_uirevive_pvp),
        F(panel_uilackofdiamondingame),
        F(panel_uipause),
        F(panel_uipause_pvp),
        F(panel_uipvpquit),
        F(panel_uiskipteachlevel),
        F(panel_uiteach),
        F(panel_uioffline),
        F(panel_uigift),
        F(panel_uigoldbuy),
        F(panel_uienergybuy),
        F(panel_uienableprotect),
        F(panel_uiset),
        F(panel_uiequipproperty),
        F(panel_uiequipsynth),
        F(panel_uiupgrade),
        F(panel_uiupgradehome),
        F(panel_uiequipuse),
        F(panel_uiequipsynthani),
        F(panel_uiupgradetalent),
        F(panel_uimaterialintro),
        F(panel_uilackofgold),
        F(panel_uichangename),
        F(panel_uiticketbuy),
        F(panel_uinewheroprompt),
        F(panel_uigoodsprompt),
        F(panel_uilogo),
        F(panel_uilogin),
        F(panel_uiregister),
        F(panel_uinewversion),
        F(panel_uiprompt),
        F(panel_uiloading),
    };
#undef F
    return fields;
}

const std::array<UIObject::Panel UIObject::*, 20>& UIMgr::StartupPanels() {
    // Member pointers rather than objects, so the list can be static and is resolved against `ui`
    // only when Awake walks it.
    static const std::array<UIObject::Panel UIObject::*, 20> panels = {
        &UIObject::panel_uiequipproperty, &UIObject::panel_uiequipuse,      &UIObject::panel_uiprompt,
        &UIObject::panel_uilackofgold,    &UIObject::panel_uilottery,       &UIObject::panel_uiboxopen,
        &UIObject::panel_uiequipsynthani, &UIObject::panel_uigoldbuy,       &UIObject::panel_uienergybuy,
        &UIObject::panel_uimaterialintro, &UIObject::panel_uiupgrade,       &UIObject::panel_uiupgradehome,
        &UIObject::panel_uigoodsprompt,   &UIObject::panel_uinewheroprompt, &UIObject::panel_uiupgradetalent,
        &UIObject::panel_uihero_skin,     &UIObject::panel_uiteach,         &UIObject::panel_uiteachprompt,
        &UIObject::panel_uirank,          &UIObject::panel_uilogo,
    };
    return panels;
}

void UIMgr::Awake() {
    // Set before any panel is activated, so code that runs during an activation can already reach
    // the manager.
    _instance = this;
    canvasRectTransform = GetComponent<eng::RectTransform>();
    const eng::Canvas* canvas = GetComponent<eng::Canvas>();
    canvasCamera = canvas ? canvas->worldCamera.get() : nullptr;

    int missing = 0;
    for (UIObject::Panel UIObject::*field : StartupPanels()) {
        if (eng::GameObject* panel = (ui.*field).get()) panel->SetActive(true);
        else ++missing;
    }
    if (missing > 0) eng::Log::Warning("UIMgr: ", missing, " start-up panels are not in the panel table");
}

void UIMgr::ResetLogin() {
    // A preview open in the cosmetics panel is left first, then the hero panel's.
    if (UIObject::IsShown(ui.panel_uihero_skin))
        if (UIHeroSkin* skins = ui.panel_uihero_skin->GetComponent<UIHeroSkin>()) skins->BackCallback();
    if (UIObject::IsShown(ui.panel_uihero))
        if (UIHero* hero = ui.panel_uihero->GetComponent<UIHero>()) hero->BtBackCallback();
    // The pool includes the main menu and the logo when they are linked, so they are switched on
    // only after this loop.
    for (const UIObject::Panel& panel : uiPool)
        if (panel) panel->SetActive(false);
    if (ui.panel_uimain) ui.panel_uimain->SetActive(true);
    if (ui.panel_uilogo) ui.panel_uilogo->SetActive(true);
}

bool UIMgr::ClickOnUI() const { return eng::EventSystem::current().IsPointerOverGameObject(); }

eng::Vector2 UIMgr::WorldToUIPos(const eng::Vector3& worldPosition) const {
    const eng::Camera* main = eng::Camera::main();
    if (!main || !canvasRectTransform) {
        eng::Log::Error("UIMgr.WorldToUIPos: ", main ? "the canvas has no rectangle" : "there is no main camera");
        // (0, 0) is also an ordinary point of the canvas, so a caller cannot recognise the failure
        // from the value; only the log tells.
        return eng::Vector2(0.f);
    }
    const eng::Vector2 screen = eng::RectTransformUtility::WorldToScreenPoint(main, worldPosition);
    eng::Vector2 local(0.f);
    eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRectTransform, screen, canvasCamera.get(),
                                                                  local);
    return local;
}

bool UIMgr::Refresh() {
    uiPool.clear();
    std::map<std::string, eng::GameObject*, std::less<>> found;
    bool ok = true;
    // The search starts at the children, so the canvas object itself is not a candidate.
    for (eng::Transform* child : transform().children()) {
        child->Walk([&](eng::Transform& t) {
            const std::string& name = t.gameObject().name();
            // This test is case-sensitive and runs before the lowering. "Panel_UIHero_Skin" passes
            // and becomes the key "panel_uihero_skin"; "Panel_UIHero (1)" passes too, but its key
            // equals no field name and is ignored below.
            if (name.find("Panel_UI") == std::string::npos) return;
            std::string key = name;
            // The unsigned char parameter matters: std::tolower is undefined for negative values,
            // which a plain char can give for non-ASCII bytes.
            std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
            // emplace keeps the first object of a key, so a duplicate is reported but does not
            // replace it, and linking still goes on. Names that differ only in case collide as
            // well.
            if (!found.emplace(key, &t.gameObject()).second) {
                eng::Log::Error("UIMgr.Refresh: two panels are named '", name, "'");
                ok = false;
            }
        });
    }
    // Walking the fields instead of `found` puts the pool in table order, whatever the order of
    // the objects in the scene.
    for (const auto& [fieldName, member] : UIObject::Fields()) {
        const auto it = found.find(fieldName);
        // A field with no matching object keeps the link it had and adds nothing to the pool.
        if (it == found.end()) continue;
        ui.*member = it->second;
        uiPool.push_back(it->second);
    }
    return ok;
}
