#pragma once
// Drives an enemy projectile from its MovementDat record (held by shared reference, see
// MovementDat.h). Each frame:
//   1. while the record's delay is above 0 it is lowered by the frame time and nothing else
//      happens (every projectile sharing the record lowers the same value);
//   2. when the record's source enemy has been destroyed, the projectile is destroyed;
//   3. the lob arc (movement type 1) is moved by its path tween, not here;
//   4. straight flight along the forward direction at speed x s, s being the bulletSlow of the
//      source's room hero (1 without one);
//   5. weave (angleSpeed > 0): turning about the vertical, reversed after rotTime / 2, then
//      after every rotTime;
//   6. side-step (sType): sideways at speed x 0.7 x s, switching sides after 0.5 s, then every 1 s.
// Trigger contact (other projectiles and the shooter's own colliders aside, see
// ProjectileRules.h): a hero ("Player") or no bounces left ends it (hit effect and sound, then the
// end effect and sound); otherwise it passes through. Solid contact with a wall or obstacle: hit
// effect and sound; no bounces left ends it (end effect and sound), otherwise one bounce of the
// record is spent and the forward direction is mirrored on the contact normal. The arc ends at
// its target with both end effects and the end sound, ignoring delay, slowing, weave and side-step.
// Contacts see only the ground plane, so a projectile on the arc, which flies over the room's
// walls and obstacles, takes no contact with them; whether it is on the arc is fixed when it is
// fired, so a shooter that rewrites the shared record's type for its next shot does not turn an
// arc in flight into a straight flight. A projectile taken from the ShotPool goes back to it
// where it would be destroyed; any other is destroyed.
#include "battle/projectiles/MovementDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {
class GameObject;
}

class BulletMovement : public eng::Component {
public:
    // The projectile's BulletMovement (added when it has none), bound to p_dat.
    static BulletMovement* Create(eng::GameObject* p_obj, MovementDatPtr p_dat);

    // Binds the record; the arc starts at once for movement type 1.
    void Init(MovementDatPtr p_dat);
    const MovementDatPtr& dat() const { return _dat; }

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    bool SourceGone() const;
    void End(bool withHit);
    void ArcEnd();

    MovementDatPtr _dat;
    float _timer = 0.f;                     // side-step clock
    float _dirCd = 0.5f;                    // seconds to the next side change
    eng::Vector3 t_sideDir = eng::Vec3::left;
    float angleSpeed_timer = 0.f;           // weave clock
    float _rotDirCD = 0.f;                  // seconds to the next weave reversal
    int _rotDir = 1;
    bool _onArc = false;  // fired on the lob arc (the record's type at Init; shooters may rewrite it)
    bool _ended = false;
};
