#pragma once
// What pets and skill-summoned allies share: the contact names of their shots, the turn toward
// a target, and the beam of the laser kinds.
//
// Contact names: a fresh record with the hit sound "etfx_explosion_bullet" and, as hit effect,
// the impact effect of the player's hero's current weapon (the record's own default when the
// hero has no model or weapon).
// Beam: while launching it grows by 300 per second while shorter than its full length; else it
// shrinks by 300 per second down to 0. The beam's end point is (0, 0, length) in its own space
// and the collider's local scale (1, 1, length), written after each change.
#include "battle/projectiles/BulletTriggerEffect.h"
#include "engine/scene/Math.h"

class Bullet;
namespace eng {
class GameObject;
class LaserLine;
class Transform;
}  // namespace eng

struct CompanionShot {
    static constexpr float kBeamSpeed = 300.f;
    static constexpr const char* kHitAudio = "etfx_explosion_bullet";

    static BulletTriggerEffect HitEffects();
    // The allies' damage: the player's hero's attack halved in whole numbers; 0 without a hero.
    static int AllyAttack();
    // Turns `self` about the vertical axis to face `at`; nothing when `at` is straight above.
    static void Face(eng::Transform& self, const eng::Vector3& at);

    // One frame of the beam. Returns true when the length changed.
    static bool BeamStep(float& length, bool launching, float fullLength, float dt);
    // The beam's end point and the collider's scale for that length.
    static void ShowBeam(float length, eng::LaserLine* laser, eng::GameObject* collider);
};
