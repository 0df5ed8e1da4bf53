/*
 * Makes enemy bars from a template as children of its own object, and clears left-over children
 * whenever it is enabled. Awake publishes the instance that other code reaches through Instance.
 */
#include "battle/bars/HpBarMgr.h"

#include <vector>

#include "battle/bars/HPBar.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"

void HpBarMgr::Awake() { _instance = this; }

void HpBarMgr::OnEnable() {
    // The children are collected first, so the loop that destroys them does not walk the parent's
    // own list.
    std::vector<eng::GameObject*> leftOver;
    for (eng::Transform* child : transform().children()) leftOver.push_back(&child->gameObject());
    for (eng::GameObject* g : leftOver) eng::Destroy(g);
}

HPBar* HpBarMgr::CreateHpBar(eng::Transform* t_target, int p_heigth, float p_ratio) {
    eng::GameObject* obj = eng::Resources::Instantiate(hpBarTemplate, &transform());
    if (!obj) return nullptr;
    HPBar* bar = obj->GetComponent<HPBar>();
    if (!bar) {
        eng::Log::Error("HpBarMgr: the template '", hpBarTemplate, "' has no HPBar");
        // Without the component nothing could drive or hide this object, so it is removed at once.
        eng::Destroy(obj);
        return nullptr;
    }
    bar->Show(t_target, static_cast<float>(p_heigth), p_ratio);
    return bar;
}

HpBarMgr* HpBarMgr::Create(eng::Transform* parent) {
    eng::GameObject* obj = eng::CreateUIObject("HpBarMgr", parent);
    if (auto* rect = obj->GetComponent<eng::RectTransform>())
        rect->SetLayout(eng::Vector2(0.5f), eng::Vector2(0.5f), eng::Vector2(0.f), eng::Vector2(0.f));
    return obj->AddComponent<HpBarMgr>();
}
