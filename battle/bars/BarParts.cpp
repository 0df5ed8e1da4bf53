/*
 * Builds the overhead bars and halos in code and registers them under the names that other code
 * instantiates. Each bar template makes a root with its bar component and a child "bar" that holds
 * the drawing, then stores the images and labels in the component's fields. The template functions
 * run when an object is wanted, not at registration. The enemy-bar factory is an app-root part
 * instead, because it has to find its place on the finished canvas.
 */
#include "battle/bars/BarParts.h"

#include "battle/bars/Halo.h"
#include "battle/bars/HeroHPBar.h"
#include "battle/bars/HPBar.h"
#include "battle/bars/HpBarMgr.h"
#include "core/app/MainScene.h"
#include "engine/anim/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The image fills horizontally, so the bars change it with set_fillAmount alone. A caller that
// wants a plain rectangle sets the type to Simple afterwards. Raycasts are off so that a bar does
// not catch pointer input.
eng::Image* FillImage(const char* name, eng::Transform& parent, eng::Vector2 size, eng::Color color) {
    eng::GameObject* go = eng::CreateUIObject(name, &parent);
    eng::RectTransform::Of(*go).set_sizeDelta(size);
    auto* image = go->AddComponent<eng::Image>();
    image->set_type(eng::ImageType::Filled);
    image->set_fillMethod(eng::FillMethod::Horizontal);
    image->set_fillOrigin(0);
    image->set_color(color);
    image->set_raycastTarget(false);
    return image;
}

eng::Text* Label(const char* name, eng::Transform& parent, eng::Vector2 at, int size) {
    eng::GameObject* go = eng::CreateUIObject(name, &parent);
    auto& rect = eng::RectTransform::Of(*go);
    rect.set_sizeDelta({160.f, 40.f});
    rect.set_anchoredPosition(at);
    auto* text = go->AddComponent<eng::Text>();
    text->set_fontSize(size);
    text->set_alignment(eng::TextAnchor::MiddleCenter);
    text->set_raycastTarget(false);
    return text;
}

eng::GameObject* HaloObject(const char* name) {
    eng::GameObject* root = eng::GameObject::Create(name);
    root->AddComponent<eng::Renderer>();
    root->AddComponent<Halo>();
    return root;
}

}  // namespace

void RegisterBarParts() {
    RegisterAppRootPart("EnemyBars", [](eng::GameObject& root) {
        eng::Transform* canvas = root.transform().Find("Canvas");
        // Without a canvas no factory is made here. Without a HUD the factory is made but keeps
        // the place it was created in.
        if (!canvas) return;
        HpBarMgr* bars = HpBarMgr::Create(canvas);
        if (eng::Transform* hud = canvas->Find("Panel_UIGame"))
            bars->transform().SetSiblingIndex(hud->GetSiblingIndex());
    });
    eng::Resources::RegisterTemplate("UI/EnemyHpBar", [] {
        eng::GameObject* root = eng::CreateUIObject("EnemyHpBar", nullptr);
        eng::RectTransform::Of(*root).set_sizeDelta({120.f, 16.f});
        auto* bar = root->AddComponent<HPBar>();
        // The drawing sits in a child so that ClearBar can hide it while the root stays active.
        // The headshot mark hangs on the root, not on this child, and is not hidden with it.
        eng::GameObject* body = eng::CreateUIObject("bar", &root->transform());
        eng::RectTransform::Of(*body).set_sizeDelta({120.f, 16.f});
        bar->barObj = body;
        // The backdrop is 4 units larger than the fills both ways, which leaves a rim of 2 units
        // on each side.
        FillImage("bg", body->transform(), {124.f, 20.f}, {0.f, 0.f, 0.f, 0.6f})->set_type(eng::ImageType::Simple);
        // The trail is created before the front fill, so the front draws over it and the white
        // shows only where the trail is longer.
        bar->bar_down = FillImage("bar_down", body->transform(), {120.f, 16.f}, {1.f, 1.f, 1.f, 1.f});
        bar->bar_up = FillImage("bar_up", body->transform(), {120.f, 16.f}, {0.9f, 0.15f, 0.1f, 1.f});
        // No textHp is assigned for enemies, so HPBar::Refresh skips the HP number.
        bar->textLv = Label("textLv", body->transform(), {0.f, 28.f}, 24);
        eng::GameObject* mark = eng::CreateUIObject("headshot", &root->transform());
        auto& markRect = eng::RectTransform::Of(*mark);
        markRect.set_sizeDelta({64.f, 64.f});
        markRect.set_anchoredPosition({0.f, 60.f});
        bar->headshot = mark->AddComponent<eng::Image>();
        bar->headshot->set_sprite("Image/headshot");
        bar->headshot->set_raycastTarget(false);
        return root;
    });
    eng::Resources::RegisterTemplate("UI/HeroHpBar", [] {
        eng::GameObject* root = eng::CreateUIObject("HeroHpBar", nullptr);
        eng::RectTransform::Of(*root).set_sizeDelta({160.f, 22.f});
        auto* bar = root->AddComponent<HeroHPBar>();
        eng::GameObject* body = eng::CreateUIObject("bar", &root->transform());
        eng::RectTransform::Of(*body).set_sizeDelta({160.f, 22.f});
        bar->barObj = body;
        bar->bar_bg = FillImage("bar_bg", body->transform(), {164.f, 26.f}, {1.f, 1.f, 1.f, 1.f});
        bar->bar_bg->set_type(eng::ImageType::Simple);
        bar->bar_down = FillImage("bar_down", body->transform(), {160.f, 22.f}, {1.f, 1.f, 1.f, 1.f});
        bar->bar_up = FillImage("bar_up", body->transform(), {160.f, 22.f}, {0.2f, 0.85f, 0.25f, 1.f});
        bar->textHp = Label("textHp", body->transform(), {0.f, 0.f}, 20);
        return root;
    });
    // These two names must match the paths in Halo::SetHalo.
    eng::Resources::RegisterTemplate("Other/halo_enemy", [] { return HaloObject("halo_enemy"); });
    eng::Resources::RegisterTemplate("Other/halo_shadow", [] { return HaloObject("halo_shadow"); });
}
