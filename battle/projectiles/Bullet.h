#pragma once
// The projectile of the hero side: the bullets and missiles of the heroes and ranked opponents,
// the shots of pets and allies, the damage carrier of lasers and the light rays of skills. The
// struck side applies the damage by reading `attack`, `isCrit` and the element flags; the
// bullet decides its own fate at each contact.
//
// Flight: straight along its forward direction at `speed` (world space), along the lob arc of
// MovementType1 (a path tween), or, once `_isFollow` is set, back to `homeTarget` at its own
// height, gone when it gets there. It is destroyed 5 s after it starts. A static bullet (a
// laser's carrier) neither moves, expires nor removes itself.
//
// Trigger contact, only with colliders tagged "enemy" or "Player"; a contact with the bullet's
// own shooter is ignored entirely:
//   1. side light rays, when `ray_of_light` is set and the app-wide cool-down is off: the
//      cool-down goes on (0.1 s) and two light-ray bullets leave at yaw -90 and +90, piercing,
//      silent, speed 10, with 60 % of the attack;
//   2. one of: ricochet (`shiftShoot` with `shfitTimes` left: one used, attack - 30 %, turn
//      toward the first other enemy within 8 of the struck one, keeping only the yaw; none, or
//      a struck "Player": removed unless piercing); pierce or return (`pierce` or `goHome`:
//      attack - 30 %, flies on); otherwise removed;
//   3. unless `noAudio`, the hit effect and sound.
// Solid contact, only with the room's walls and obstacles (see ProjectileRules.h), and not while
// on the lob arc, which flies over them:
//   1. rebound (`rebound` with `reboundTimes` left): one used, forward mirrored on the contact
//      normal, hit effect and sound even with `noAudio`; done;
//   2. `goHome` and not yet returning: returning from the next frame (+40 % with
//      `hurtAdd40_bulletBack`); otherwise destroyed;
//   3. unless `noAudio`, the hit effect and sound.
// Every change of attack goes through set_attack, which keeps the 30 % and 40 % shares in step.
#include <optional>

#include "battle/projectiles/BulletTriggerEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

class BulletEffect;
class Enemy;
class PersonControllerBase;

// The settings a shooter gives a bullet; kept apart so that a pooled bullet gets its template's
// back in one assignment.
struct BulletSettings {
    eng::ObjectPtr<PersonControllerBase> source_person;  // the shooter
    int shfitTimes = 3;     // ricochets left
    int reboundTimes = 2;   // wall rebounds left
    int movementType = 0;   // 0 straight; 1 the lob arc
    eng::Vector3 launchPoint{0.f}, targetPoint{0.f};
    float speed = 40.f;
    eng::ObjectPtr<BulletEffect> bulletEffect;  // may be absent
    bool isStatic = false;
    bool isCrit = false;
    bool pierce = false;
    bool shiftShoot = false;
    bool frozen = false, ignition = false, venom = false;
    bool ray_of_light = false;
    bool lighting = false;
    bool rebound = false;
    bool goHome = false;
    eng::ObjectPtr<eng::GameObject> homeTarget;  // where a returning bullet goes
    bool hurtAdd40_bulletBack = false;
    std::optional<BulletTriggerEffect> triggerEffect;
    bool noAudio = false;
    bool _isFollow = false;  // on its way back to homeTarget
};

class Bullet : public eng::Component, public BulletSettings {
public:
    static constexpr float kLifeTime = 5.f;
    static constexpr float kRicochetRange = 8.f;

    int attack() const { return _attack; }
    void set_attack(int value);
    int atk_30() const { return _atk_30; }
    int atk_40() const { return _atk_40; }

    // Starts the lob arc from p_launchPoint to p_targetPoint.
    void MovementType1(const eng::Vector3& p_launchPoint, const eng::Vector3& p_targetPoint);
    // Shows the colours of the element flags: red burn, blue frost, yellow lightning, purple poison.
    void RefreshEffect();

    // Back to the given settings and attack, as a bullet made with them (a pooled bullet's reuse).
    void Rearm(const BulletSettings& settings, int attack);
    // Sets triggerEffect to a fresh record and returns it (reusing a last flight's strings).
    BulletTriggerEffect& FreshTriggerEffect();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    bool IsShooter(const eng::Collider& other) const;
    void SpawnLightRays();
    // Ricochet toward the first other enemy near the struck one; false when there is none.
    bool TurnToNextTarget(Enemy* struck);
    void RemoveSelf();
    void PlayHit() const;
    void ArcEnd();

    int _attack = 0;
    int _atk_30 = 0;
    int _atk_40 = 0;
    bool _removed = false;  // destruction asked for: later contacts of the frame change nothing
    BulletTriggerEffect _spareEffect;  // a last flight's record, kept for its buffers
};
