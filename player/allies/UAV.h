#pragma once
// The drone a kill may summon with the drone skill (template "Partner/UAV"), placed where the
// enemy died; the dying enemy sets `personSource`. It stays there, makes three attack turns
// and is destroyed at the end of the third.
//
// Routine (Logic), started when enabled, stopped when disabled:
//   1. wait 1 s;
//   2. no turns left: end; else one turn used, play "wait";
//   3. when the player's hero is awake and the room the hero is in has an enemy (a random one):
//      shooting, face it, play "shoot", wait 0.5 s; the beam goes out (length 0, extending, the
//      collider shown, bulletScr set up as an ally shot); after 1 s it retracts from full
//      length and "wait" plays;
//   4. no turns left: destroyed (a retracting beam is cut off); else wait fireCD, not shooting,
//      back to 2.
// So it lasts at most 9.5 s; an empty turn takes 2 s, an empty last turn none.
// Each frame the beam moves (CompanionShot::BeamStep); the collider hides when the retracting
// beam reaches 0. An enemy that enters the shown collider is hit once per beam.
// Ally shots: attack = the player's hero's attack / 2, source = personSource, no crit roll, no
// element, fresh contact names (CompanionShot::HitEffects).
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

class Bullet;
class PersonControllerBase;
namespace eng {
class Animation;
class LaserLine;
}  // namespace eng

class UAV : public eng::Component {
public:
    static constexpr float kOpeningWait = 1.f;
    static constexpr float kAimWait = 0.5f;
    static constexpr float kBeamTime = 1.f;

    eng::ObjectPtr<eng::Animation> ani;             // clips "wait" and "shoot"
    eng::ObjectPtr<Bullet> bulletScr;               // static bullet on the beam's collider
    eng::ObjectPtr<eng::LaserLine> _laser;          // its end point sets the visible length
    eng::ObjectPtr<eng::GameObject> laserCollider;  // the beam's trigger collider
    eng::ObjectPtr<PersonControllerBase> personSource;  // the hero whose kill summoned it
    bool _launchLaser = false;
    float _laserLength = 0.f;
    float _laserFixedLength = 50.f;
    float fireCD = 2.f;
    bool shooting = false;
    int _shootTimes = 3;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    eng::Routine Logic();
};
