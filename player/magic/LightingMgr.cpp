/*
 * Draws lightning from a start point to a group of enemies with one reusable line and a pair of
 * effects per enemy. Create builds the object and its line, Start registers the manager and hides
 * the lines, and Line aims and shows the first of them.
 */
#include "player/magic/LightingMgr.h"

#include "battle/enemy/Enemy.h"
#include "core/effects/EffectManager.h"
#include "engine/anim/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

LightingMgr* LightingMgr::Create(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create("LightingMgr", parent);
    auto* mgr = root->AddComponent<LightingMgr>();
    eng::GameObject* lineObj = eng::GameObject::Create("Lighting", &root->transform());
    auto* line = lineObj->AddComponent<eng::LightningLine>();
    line->width = 0.25f;
    line->color = eng::Vector4(0.6f, 0.8f, 1.f, 1.f);
    mgr->lightings.push_back(line);
    return mgr;
}

void LightingMgr::Start() {
    _instance = this;
    for (auto& line : lightings)
        if (line) line->gameObject().SetActive(false);
}

void LightingMgr::Line(eng::Transform* p_initPoint, std::span<Enemy* const> p_enemys) {
    if (!p_initPoint) return;
    const eng::Vector3 up(0.f, 1.f, 0.f);
    for (Enemy* enemy : p_enemys) {
        // A null enemy is passed over without ending the strike for those after it.
        if (!enemy || lightings.empty()) continue;
        if (EffectManager* fx = EffectManager::Instance()) {
            fx->Play(kLingerEffect, p_initPoint->position() + up);
            fx->Play(kLingerEffect, enemy->transform().position() + up);
        }
        eng::LightningLine* line = lightings.front().get();
        // The effects have already played by now, so a line object that is gone costs only the
        // line itself.
        if (!line) continue;
        line->set_start(p_initPoint);
        line->set_target(&enemy->transform());
        line->gameObject().SetActive(true);
    }
}
