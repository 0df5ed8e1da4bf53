/*
 * Builds the parts that tell one arena boss from another. AddArenaBoss matches the row's name to a
 * kind and calls its builder, which adds the component to the root, hangs muzzles, markers and
 * beams under it as children, and stores them in the component's fields for the boss's routine to
 * use. Front derives muzzle places from the body's size in the row, so a resized body moves its
 * muzzles too. RegisterArenaProjectiles supplies the template that BuildSpider refers to only by
 * name, so it has to run before a spider fires.
 */
#include "enemies/arena/ArenaParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "battle/projectiles/EnemyAttack.h"
#include "battle/projectiles/FallingStone_Unit.h"
#include "enemies/EnemyParts.h"
#include "enemies/arena/ArenaBosses.h"
#include "engine/anim/Animation.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

using eng::GameObject;
using eng::Vector3;

namespace boss_parts {

GameObject* Point(GameObject& parent, std::string name, const Vector3& at, float yaw) {
    GameObject* p = GameObject::Create(std::move(name), &parent.transform());
    p->transform().set_localPosition(at);
    // The yaw turns the child about itself and leaves `at` as given. A caller who wants the place
    // turned as well has to rotate the offset first, as Front does.
    p->transform().set_localRotation(eng::Quat::Euler(0.f, yaw, 0.f));
    return p;
}

void Laser(GameObject& muzzle, eng::ObjectPtr<eng::LineRenderer>& line, eng::ObjectPtr<GameObject>& collider) {
    GameObject* beam = GameObject::Create("laser", &muzzle.transform());
    auto* l = beam->AddComponent<eng::LineRenderer>();
    // Local positions let the beam follow the muzzle as it moves and turns, with no rewriting of
    // its points.
    l->useWorldSpace = false;
    l->startWidth = l->endWidth = 0.3f;
    l->color = eng::Vector4(1.f, 0.2f, 0.9f, 1.f);
    l->SetPositions(std::array{Vector3(0.f), Vector3(0.f)});
    line = l;
    GameObject* hurt = GameObject::Create("laserCollider", &muzzle.transform());
    hurt->set_tag("enemy_bullet");
    auto* box = hurt->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3(0.4f, 1.f, 1.f);
    // A length of 1 centred at 0.5 covers z from 0 to 1, so the near end stays on the muzzle at
    // any scale: a z scale of 15 covers 0 to 15.
    box->center = Vector3(0.f, 0.f, 0.5f);
    hurt->AddComponent<EnemyAttack>();
    // A zero scale leaves nothing to touch until the boss raises it. Width and height are zero
    // too, so scaling z alone is not enough.
    hurt->transform().set_localScale(Vector3(0.f));
    collider = hurt;
}

GameObject* WarningLine(GameObject& parent, float length) {
    GameObject* obj = GameObject::Create("warningLine", &parent.transform(), false);
    auto* line = obj->AddComponent<eng::LineRenderer>();
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = 0.12f;
    line->color = eng::Vector4(1.f, 0.15f, 0.1f, 0.8f);
    line->SetPositions(std::array{Vector3(0.f), Vector3(0.f, 0.f, length)});
    return obj;
}

eng::Animation* Clips(GameObject& part, std::initializer_list<std::string_view> clips) {
    auto* ani = part.AddComponent<eng::Animation>();
    // Only "wait" loops; other names play once. "start" gets 1 where the rest get 0.8.
    for (std::string_view c : clips)
        ani->AddClip(std::string(c), c == "start" ? 1.f : 0.8f,
                     c == "wait" ? eng::WrapMode::Loop : eng::WrapMode::Once);
    return ani;
}

}  // namespace boss_parts

namespace {

using boss_parts::Point;

// Chest height, and the distance from the centre where shots start clear of the body's box in
// any direction (half its diagonal and a margin for the shot's own size).
float Chest(const EnemyKind& row) { return row.shape.size.y * 0.55f; }
// A body 3 wide and 4 deep has a diagonal of 5, so its shots start at 2.5 + 0.7 = 3.2 from the
// centre.
float Ahead(const EnemyKind& row) { return 0.5f * std::hypot(row.shape.size.x, row.shape.size.z) + 0.7f; }

// The offset is turned by the same yaw as the muzzle, so each muzzle sits on a circle round the
// body and faces outward. Height is added after the turn, and `side` shifts the place across the
// muzzle's own facing.
GameObject* Front(GameObject& model, const EnemyKind& row, std::string name, float yaw = 0.f, float side = 0.f) {
    const eng::Quaternion turn = eng::Quat::Euler(0.f, yaw, 0.f);
    return Point(model, std::move(name), turn * Vector3(side, 0.f, Ahead(row)) + Vector3(0.f, Chest(row), 0.f), yaw);
}

// A falling-stone unit with its ground marker parked under the floor.
FallingStone_Unit* StoneUnit(GameObject& root, int index) {
    GameObject* unitObj = GameObject::Create("fallingStone" + std::to_string(index), &root.transform());
    auto* unit = unitObj->AddComponent<FallingStone_Unit>();
    unit->bullet = std::string(kFallingStone);
    GameObject* marker = Point(*unitObj, "targetEffect", Vector3(0.f, -1.f, 0.f));
    auto* look = marker->AddComponent<eng::Renderer>();
    look->material.name = "atkTarget";
    look->material.color = eng::Vector4(1.f, 0.2f, 0.1f, 0.6f);
    unit->targetEffect = marker;
    return unit;
}

// The two ball bosses share no base class with these fields, so a template fills them by name; a
// further kind needs `bullet` and `lanchPoint`.
template <class Ball>
Enemy* BuildBall(const EnemyKind& row, GameObject& root, GameObject& model) {
    auto* k = root.AddComponent<Ball>();
    k->bullet = std::string(kEnemyBullet);
    k->lanchPoint = Front(model, row, "lanchPoint");
    return k;
}

template <class Armor>
Enemy* BuildArmorBoss(const EnemyKind& row, GameObject& root, GameObject& model) {
    auto* k = root.AddComponent<Armor>();
    k->boxCollider = root.GetComponent<eng::BoxCollider>();
    k->bullet = std::string(kEnemyBullet);
    // Both kinds declare this field, but only the second gets a value; in the first it stays
    // empty.
    if constexpr (Armor::kSecondKind) k->bullet_fanTan = std::string(kEnemyBullet);
    // The yaws run -70, -50, -30, -10, 10, 30, 50, 70. The bosses pick launch points by index (5,
    // 6 and 7 are at 30, 50 and 70), so changing the order or the count moves their salvos.
    for (int i = 0; i < 8; ++i)
        k->lanchPoints.push_back(Front(model, row, "lanchPoint" + std::to_string(i), -70.f + 20.f * static_cast<float>(i)));
    return k;
}

Enemy* BuildGodzilla(const EnemyKind& row, GameObject& root, GameObject& model) {
    auto* k = root.AddComponent<Godzilla>();
    k->bullet = std::string(kEnemyBullet);
    k->lanchPoint = Front(model, row, "lanchPoint");
    // The barrage drops one stone per entry, so this count sets its size, and each added stone
    // needs another point 3 away from the rest.
    for (int i = 0; i < 6; ++i) k->fallingStones.push_back(StoneUnit(root, i));
    return k;
}

Enemy* BuildSpider(const EnemyKind& row, GameObject& root, GameObject& model) {
    auto* k = root.AddComponent<Spider01>();
    k->bullet = std::string(kEnemyBullet01);
    // Four muzzles at -45, -15, 15 and 45 degrees.
    for (int i = 0; i < 4; ++i)
        k->lanchPoints.push_back(Front(model, row, "lanchPoint" + std::to_string(i), -45.f + 30.f * static_cast<float>(i)));
    // Half the width plus 0.5: a body 2 wide gets its slam points 1.5 from the centre, on the four
    // diagonals.
    const float r = 0.5f * row.shape.size.x + 0.5f;
    for (int i = 0; i < 4; ++i)
        k->points.push_back(Point(model, "point" + std::to_string(i), eng::Quat::Euler(0.f, 45.f + 90.f * static_cast<float>(i), 0.f) *
                                                                          Vector3(0.f, 0.f, r)));
    // The laser leaves the boss's front and turns with it.
    GameObject* mouth = Point(root, "laserPoint", Vector3(0.f, Chest(row), Ahead(row)));
    boss_parts::Laser(*mouth, k->_laser, k->laserCollider);
    // The same constant limits the laser, so the warning shows its full reach.
    k->warningLine = boss_parts::WarningLine(*mouth, Spider01::kLaserLength);
    return k;
}

// A bullet whose damage is its own EnemyAttack: a hurting trigger and a small solid that bounces.
GameObject* Bullet01() {
    GameObject* root = GameObject::Create("Bullet01");
    root->set_tag("enemy_bullet");
    auto* hurt = root->AddComponent<eng::SphereCollider>();
    hurt->isTrigger = true;
    hurt->radius = 0.3f;
    // This second sphere is the solid one. It is half as wide as the trigger, so the trigger
    // reaches a body first.
    root->AddComponent<eng::SphereCollider>()->radius = 0.15f;
    root->AddComponent<EnemyAttack>();
    return root;
}

}  // namespace

// For any other name nothing is added to `root`, so a null result leaves the body as it was.
Enemy* AddArenaBoss(const EnemyKind& row, GameObject& root, GameObject& model) {
    const std::string_view n = row.name;
    if (n == Godzilla::kName) return BuildGodzilla(row, root, model);
    if (n == B_ball_Boss::kName) return BuildBall<B_ball_Boss>(row, root, model);
    if (n == B_ball_Boss_2::kName) return BuildBall<B_ball_Boss_2>(row, root, model);
    if (n == Spider01::kName) return BuildSpider(row, root, model);
    if (n == Heavy_armor01_boss::kName) return BuildArmorBoss<Heavy_armor01_boss>(row, root, model);
    if (n == Heavy_armor02_boss::kName) return BuildArmorBoss<Heavy_armor02_boss>(row, root, model);
    return nullptr;
}

void RegisterArenaProjectiles() { eng::Resources::RegisterTemplate(std::string(kEnemyBullet01), Bullet01); }
