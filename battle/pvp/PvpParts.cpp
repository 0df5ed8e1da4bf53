/*
 * Builds the tower in code and registers how it and its HUD bar are made. RegisterPvpParts only
 * hands over the makers; MakeSignalTower assembles the object tree and wires the children into the
 * SignalTower fields, so a child that is added or renamed has to be matched there.
 */
#include "battle/pvp/PvpParts.h"

#include "battle/pvp/SignalTower.h"
#include "battle/pvp/TowerBar.h"
#include "core/app/MainScene.h"
#include "core/world/TriggerEventListener.h"
#include "engine/anim/Renderer.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace {

constexpr float kBodyRadius = 1.f;
constexpr float kRangeRadius = 4.f;

eng::GameObject* Child(eng::GameObject& parent, const char* name, const eng::Vector3& at, bool active = true) {
    eng::GameObject* g = eng::GameObject::Create(name, &parent.transform(), active);
    g->transform().set_localPosition(at);
    return g;
}

eng::GameObject* MakeSignalTower() {
    eng::GameObject* root = eng::GameObject::Create("SignalTower");
    auto* body = root->AddComponent<eng::SphereCollider>();
    body->radius = kBodyRadius;
    // Being static makes the tower count as a room solid for projectile::IsRoomSolid, so shots
    // treat it like a wall.
    body->isStatic = true;
    auto* cut = root->AddComponent<eng::NavMeshObstacle>();
    cut->shape = eng::NavMeshObstacle::Shape::Cylinder;
    cut->radius = kBodyRadius;
    // The box around the cylinder: twice the radius gives 2 across, with a height of 4.
    cut->size = eng::Vector3(2.f * kBodyRadius, 4.f, 2.f * kBodyRadius);
    auto* tower = root->AddComponent<SignalTower>();
    tower->_material_1 = Child(*root, "tower", eng::Vector3(0.f))->AddComponent<eng::Renderer>();
    tower->_material_2 = Child(*root, "beacon", eng::Vector3(0.f, 4.f, 0.f))->AddComponent<eng::Renderer>();
    // The range sits on its own child, so its trigger of radius 4 stays apart from the solid body
    // of radius 1 on the root.
    eng::GameObject* range = Child(*root, "range", eng::Vector3(0.f));
    auto* area = range->AddComponent<eng::SphereCollider>();
    area->radius = kRangeRadius;
    area->isTrigger = true;
    TriggerEventListener::Get(*range);
    tower->rangeObj = range;
    // The sign and the hint are created switched off, unlike the looks and the range.
    eng::GameObject* recover = Child(*root, "recover", eng::Vector3(0.f, 0.1f, 0.f), false);
    recover->AddComponent<eng::SpriteRenderer>()->sprite = "Texture/signal_tower_recover";
    tower->recoverObj = recover;
    eng::GameObject* teach = Child(*root, "teach", eng::Vector3(0.f, 6.f, 0.f), false);
    teach->AddComponent<eng::SpriteRenderer>()->sprite = "Texture/signal_tower_teach";
    tower->objTeach = teach;
    return root;
}

}  // namespace

void RegisterPvpParts() {
    eng::Resources::RegisterTemplate("SignalTower", MakeSignalTower);
    RegisterAppRootPart("TowerBar", [](eng::GameObject& root) {
        eng::Transform* hud = root.transform().Find("Canvas/Panel_UIGame");
        // An app root without this panel simply gets no bar.
        if (!hud) return;
        TowerBar* bar = TowerBar::Build(*hud);
        // The first sibling is drawn first, which puts the bar beneath the panel's other widgets.
        bar->transform().SetAsFirstSibling();
    });
}
