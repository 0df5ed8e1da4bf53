/*
 * Equips the hero side of the app root in code: the weapon templates and the target marker first,
 * then the HUD pieces the player's hero refers to. The stick, the hurt overlay and the health bar
 * need both a hero and the HUD panel, so a missing one ends the build with an error after the
 * first two are in place. A piece the hero already refers to is kept, and no second one is built
 * for it.
 */
#include "player/hero/HeroRig.h"

#include "battle/bars/HeroHPBar.h"
#include "core/world/AutoHide.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "player/hero/AttackTarget.h"
#include "player/hero/PersonController.h"
#include "player/hero/WeaponMgr.h"

namespace {

// With no size delta and no offset the rect fills exactly the span between its anchors, whatever
// the parent's size: (0, 0) to (1, 0.5) is the parent's lower half.
void Anchor(eng::RectTransform& rect, eng::Vector2 min, eng::Vector2 max) {
    rect.set_anchorMin(min);
    rect.set_anchorMax(max);
    rect.set_sizeDelta({0.f, 0.f});
    rect.set_anchoredPosition({0.f, 0.f});
}

eng::Joystick* BuildStick(eng::Transform& hud) {
    eng::GameObject* area = eng::CreateUIObject("Joystick", &hud);
    Anchor(eng::RectTransform::Of(*area), {0.f, 0.f}, {1.f, 0.5f});
    auto* touch = area->AddComponent<eng::Image>();
    touch->set_color({1.f, 1.f, 1.f, 0.f});  // the touch area itself is not drawn
    area->transform().SetAsFirstSibling();   // under the HUD's buttons
    eng::GameObject* ring = eng::CreateUIObject("Background", &area->transform());
    eng::RectTransform& ringRect = eng::RectTransform::Of(*ring);
    ringRect.set_sizeDelta({240.f, 240.f});
    ringRect.set_anchoredPosition({-300.f, -240.f});
    auto* ringImage = ring->AddComponent<eng::Image>();
    ringImage->set_color({1.f, 1.f, 1.f, 0.2f});
    // The ring and the knob let touches through, so a press on them still lands on the area that
    // carries the stick.
    ringImage->set_raycastTarget(false);
    eng::GameObject* knob = eng::CreateUIObject("Handle", &ring->transform());
    eng::RectTransform::Of(*knob).set_sizeDelta({100.f, 100.f});
    auto* knobImage = knob->AddComponent<eng::Image>();
    knobImage->set_color({1.f, 1.f, 1.f, 0.55f});
    knobImage->set_raycastTarget(false);
    auto* stick = area->AddComponent<eng::Joystick>();
    stick->background = &ringRect;
    stick->handle = &eng::RectTransform::Of(*knob);
    return stick;
}

eng::GameObject* BuildHurtWarning(eng::Transform& hud) {
    eng::GameObject* warning = eng::CreateUIObject("HurtWarning", &hud, false);
    Anchor(eng::RectTransform::Of(*warning), {0.f, 0.f}, {1.f, 1.f});
    auto* image = warning->AddComponent<eng::Image>();
    image->set_color({1.f, 0.f, 0.f, 0.25f});
    image->set_raycastTarget(false);
    warning->AddComponent<AutoHide>()->hideTime = 1.f;
    return warning;
}

}  // namespace

void BuildHeroRig(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    auto* weapons = eng::GameObject::Create("WeaponMgr", &t)->AddComponent<WeaponMgr>();
    weapons->SetDefaults();
    eng::GameObject* marker = eng::GameObject::Create("AttackTarget", &t);
    // Parked from the start: Update moves an idle marker only while its y is above -100, so this
    // one is left alone.
    marker->transform().set_position({0.f, AttackTarget::kParkHeight, 0.f});
    // Shake moves this child and not the marker itself, whose position Update overwrites while a
    // target is set.
    eng::GameObject::Create("Marker", &marker->transform());
    marker->AddComponent<AttackTarget>();

    PersonController* hero = root.GetComponentInChildren<PersonController>(true);
    if (!hero) {
        eng::Log::Error("BuildHeroRig: the app root has no hero");
        return;
    }
    eng::Transform* canvas = t.Find("Canvas");
    eng::Transform* hud = canvas ? canvas->Find("Panel_UIGame") : nullptr;
    if (!hud) {
        eng::Log::Error("BuildHeroRig: the canvas has no Panel_UIGame");
        return;
    }
    if (!hero->joystick) hero->joystick = BuildStick(*hud);
    if (!hero->hurtWarning) hero->hurtWarning = BuildHurtWarning(*hud);
    if (!hero->hpbar) hero->hpbar = HeroHPBar::CreateOverHud(*canvas);
}
