/*
 * Builds the boss's objects in code and stores pointers to them in the Fortress component, whose
 * routines later animate, fire from and hide them. Small helpers make a trigger box, a coloured
 * part or a whole shield, and AddFortress places them and returns the component. The clip names
 * given here must match those the routines play, since a part without the clip is passed over.
 */
#include "enemies/fortress/FortressParts.h"

#include <string>

#include "battle/projectiles/EnemyAttack.h"
#include "enemies/EnemyParts.h"
#include "enemies/arena/ArenaParts.h"
#include "enemies/fortress/Fortress.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

using eng::GameObject;
using eng::Vector3;
using boss_parts::Point;

namespace {

constexpr float kBack = 180.f;  // the parts face -z

// Raises the centre by half the height so that the box stands on the object's origin: a height of
// 3 gives a centre at 1.5 and a span from 0 to 3.
eng::BoxCollider* Trigger(GameObject& g, const Vector3& size) {
    auto* box = g.AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = Vector3(0.f, size.y * 0.5f, 0.f);
    return box;
}

void Look(GameObject& g, const eng::Vector4& color) {
    auto* r = g.AddComponent<eng::Renderer>();
    r->material.name = g.name();
    r->material.color = color;
}

// One shield: its object, the hit collider that counts contacts, the attack collider in front of
// it and two shell muzzles ahead of both (clear of its colliders).
void Shield(Fortress& k, GameObject& root, bool left) {
    const float x = left ? -4.5f : 4.5f;
    GameObject* shield = Point(root, left ? "shieldLeft" : "shieldRight", Vector3(x, 0.f, -3.8f));
    Look(*shield, eng::Vector4(0.5f, 0.55f, 0.6f, 1.f));
    GameObject* hp = Point(*shield, "collider_hp", Vector3(0.f));
    hp->set_tag("enemy");
    Trigger(*hp, Vector3(2.5f, 3.f, 1.f));
    // The hit box is 1 deep and ends at z -0.5; this one is 0.6 deep around -1.1, so it spans -1.4
    // to -0.8 and leaves a gap of 0.3 between them.
    GameObject* atk = Point(*shield, "collider_atk", Vector3(0.f, 0.f, -1.1f));
    atk->set_tag("enemy_bullet");
    Trigger(*atk, Vector3(2.5f, 3.f, 0.6f));
    atk->AddComponent<EnemyAttack>();
    auto& muzzles = left ? k.lanchPoints_shieldLeft : k.lanchPoints_shieldRight;
    // The yaws are 190 at x -0.6 and 170 at x 0.6, so the two shells leave towards -z and spread
    // apart instead of crossing.
    for (int i = 0; i < 2; ++i)
        muzzles.push_back(Point(*shield, "lanchPoint" + std::to_string(i), Vector3(i == 0 ? -0.6f : 0.6f, 1.5f, -2.2f),
                                kBack + (i == 0 ? 10.f : -10.f)));
    (left ? k.shieldLeft : k.shieldRight) = shield;
    (left ? k.shieldLeft_collider_hp : k.shieldRight_collider_hp) = hp;
    (left ? k.shieldLeft_collider_atk : k.shieldRight_collider_atk) = atk;
}

// A part with its own clip player.
eng::Animation* Part(GameObject& parent, const char* name, const Vector3& at, float yaw,
                     std::initializer_list<std::string_view> clips) {
    GameObject* g = Point(parent, name, at, yaw);
    Look(*g, eng::Vector4(0.6f, 0.3f, 0.25f, 1.f));
    return boss_parts::Clips(*g, clips);
}

}  // namespace

Enemy* AddFortress(const EnemyKind&, GameObject& root, GameObject& model) {
    auto* k = root.AddComponent<Fortress>();
    k->bullet_ball = std::string(kEnemyBullet);
    k->bullet_shell = std::string(kEnemyBigBullet);
    Shield(*k, root, true);
    Shield(*k, root, false);

    k->ani_soldiers001_left = Part(model, "soldiers001_left", Vector3(-2.f, 5.f, -2.f), kBack, {"start", "wait", "shoot"});
    k->ani_soldiers001_right = Part(model, "soldiers001_right", Vector3(2.f, 5.f, -2.f), kBack, {"start", "wait", "shoot"});
    // The soldier is already turned by 180, so a muzzle ahead of it sits at positive z in its own
    // frame. The shields are not turned, which is why their muzzles use negative z.
    k->lanchPoint_soldier_left = Point(k->ani_soldiers001_left->gameObject(), "lanchPoint", Vector3(0.f, 0.3f, 1.2f));
    k->lanchPoint_soldier_right = Point(k->ani_soldiers001_right->gameObject(), "lanchPoint", Vector3(0.f, 0.3f, 1.2f));

    k->ani_soldiers002 = Part(model, "soldiers002", Vector3(0.f, 5.f, -2.f), kBack, {"start", "wait", "attack01"});
    // Gives x -0.6, 0 and 0.6 with yaws -20, 0 and 20, a fan that opens outward from the group's
    // facing.
    for (int i = 0; i < 3; ++i)
        k->lanchPoints_soldier02.push_back(Point(k->ani_soldiers002->gameObject(), "barrel" + std::to_string(i),
                                                 Vector3(-0.6f + 0.6f * static_cast<float>(i), 0.3f, 1.5f),
                                                 -20.f + 20.f * static_cast<float>(i)));

    // The yaws turn each tentacle inward. The first pair, 20 degrees off, crosses the middle line
    // about 9.9 units ahead (3.6 / tan 20). The second pair, 8 degrees off, moves in only about
    // 2.1 over the full 15, so its beams stay on their own sides.
    const Vector3 tentacleAt[4] = {{-3.6f, 1.f, 1.5f}, {3.6f, 1.f, 1.5f}, {-3.6f, 2.5f, -1.5f}, {3.6f, 2.5f, -1.5f}};
    const float tentacleYaw[4] = {kBack - 20.f, kBack + 20.f, kBack - 8.f, kBack + 8.f};
    for (size_t n = 0; n < 4; ++n) {
        const std::string name = "tentacles_" + std::to_string(n + 1);
        k->ani_tentacles[n] = Part(model, name.c_str(), tentacleAt[n], tentacleYaw[n], {"start", "wait", "attack01"});
        GameObject& t = k->ani_tentacles[n]->gameObject();
        Fortress::Laser& l = k->laser_tentacles[n];
        boss_parts::Laser(t, l.line, l.collider);
        // The aim line takes the same constant as the beam's full length, so the two must change
        // together.
        l.warningLine = boss_parts::WarningLine(t, Fortress::kLaserLength);
    }

    GameObject* mouth = Point(root, "laserPoint", Vector3(0.f, 1.5f, -3.3f), kBack);
    boss_parts::Laser(*mouth, k->laser.line, k->laser.collider);
    k->laser.warningLine = boss_parts::WarningLine(*mouth, Fortress::kLaserLength);

    k->ani_knapsack = Part(model, "knapsack", Vector3(0.f, 3.f, 3.2f), 0.f, {"wait"});
    return k;
}
