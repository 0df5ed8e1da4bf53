/*
 * Runs a person's overhead bar, sharing placement and trail with the enemy bar through
 * OverheadBar. Show binds a target, Refresh sets the fills, and LateUpdate decides each frame
 * whether the bar is placed or parked. SetSkin swaps the sprites from a configuration row and can
 * be called separately from the rest.
 */
#include "battle/bars/HeroHPBar.h"

#include <cmath>
#include <string>

#include "battle/bars/OverheadBar.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

HeroHPBar* HeroHPBar::CreateOverHud(eng::Transform& canvas) {
    eng::Transform* hud = canvas.Find("Panel_UIGame");
    if (!hud) return nullptr;
    eng::GameObject* bar = eng::Resources::Instantiate("UI/HeroHpBar", &canvas);
    if (!bar) return nullptr;
    // One past the HUD's index: with the HUD at 3 the bar takes 4, and the panels after it move up
    // by one.
    bar->transform().SetSiblingIndex(hud->GetSiblingIndex() + 1);
    return bar->GetComponent<HeroHPBar>();
}

eng::Transform* HeroHPBar::target() const { return _target ? &_target->transform() : nullptr; }

void HeroHPBar::Start() {
    _maxX = eng::Screen::width() / 2;
    _maxY = eng::Screen::height() / 2;
    if (UIMgr* ui = UIMgr::Instance()) {
        _canvasRectTransform = ui->canvasRectTransform;
        _canvasCamera = ui->canvasCamera;
    }
}

void HeroHPBar::Show(eng::Transform* t, float height, float ratio) {
    gameObject().SetActive(true);
    _target = t ? &t->gameObject() : nullptr;
    _height = height;
    if (bar_down && !std::isnan(ratio)) bar_down->set_fillAmount(ratio);
    Refresh(ratio, 0);
}

void HeroHPBar::Refresh(float p_ratio, int p_hp) {
    if (std::isnan(p_ratio)) return;
    const float r = p_ratio < 0.f ? 0.f : (p_ratio > 1.f ? 1.f : p_ratio);
    _targetRatio = r;
    // The trail must take the front's fill before the next line changes it. When HP falls from 0.8
    // to 0.5, the trail starts at 0.8 and drains to 0.5. When it rises from 0.5 to 0.8, the trail
    // stays at 0.5 under the front.
    if (bar_down && bar_up) bar_down->set_fillAmount(bar_up->fillAmount());
    if (bar_up) bar_up->set_fillAmount(r);
    if (textHp) textHp->set_text(std::to_string(p_hp));
}

void HeroHPBar::SetSkin(int p_skinId) {
    const BloodBarConfig* row = ConfigLoadMgr::bloodBarConfigMgr.GetData(p_skinId);
    if (!row) {
        eng::Log::Error("HeroHPBar.SetSkin: no blood bar ", p_skinId);
        return;
    }
    if (bar_bg) {
        bar_bg->set_sprite("Image/" + std::string(row->icon_bg));
        bar_bg->SetNativeSize();
    }
    if (bar_up) {
        bar_up->set_sprite("Image/" + std::string(row->icon_fg));
        bar_up->SetNativeSize();
    }
}

void HeroHPBar::LateUpdate() {
    eng::Transform* t = target();
    // A bar belongs to the battle view: with the HUD down (the menu over the idle hero) it is
    // parked, not drawn over the menu.
    const UIMgr* ui = UIMgr::Instance();
    const bool inRun = ui && UIObject::IsShown(ui->ui.panel_uigame);
    const bool shown = inRun && t && t->gameObject().activeInHierarchy();
    // Passing null parks the bar but leaves its object active, so LateUpdate keeps running and can
    // bring the bar back.
    OverheadBar::Place(transform(), shown ? t : nullptr, _height, _canvasRectTransform.get(), _canvasCamera.get());
    // The trail stands still while the bar is parked and goes on draining once it is shown again.
    if (shown) OverheadBar::Trail(bar_down.get(), _targetRatio);
}

void HeroHPBar::Hide() { gameObject().SetActive(false); }

void HeroHPBar::ClearBar() {
    if (barObj) barObj->SetActive(false);
}
