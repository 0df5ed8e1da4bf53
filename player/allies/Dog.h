#pragma once
// The dog a kill may summon with the dog skill (template "Partner/Dog"), placed where the enemy
// died; the dying enemy sets `personSource`. It stays there, makes three attack turns and is
// destroyed at the end of the third.
//
// Routine (Logic), started when enabled, stopped when disabled:
//   1. a halo ring and a shadow of size 1.3 under it; wait 1 s;
//   2. no turns left: end; else one turn used, play "wait";
//   3. when the player's hero is awake and the room the hero is in has an enemy (a random one):
//      shooting, face it, play "shoot", wait 0.5 s; three bullets from `bullet` at the launch
//      point with its rotation, each an ally shot (see UAV.h) followed by 0.2 s; "wait" plays;
//   4. no turns left: destroyed; else wait fireCD, not shooting, back to 2.
// So it lasts at most 8.3 s; an empty turn takes 2 s, an empty last turn none.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

class PersonControllerBase;
namespace eng {
class Animation;
}

class Dog : public eng::Component {
public:
    static constexpr float kOpeningWait = 1.f;
    static constexpr float kAimWait = 0.5f;
    static constexpr int kShots = 3;
    static constexpr float kAfterShot = 0.2f;
    static constexpr float kHaloSize = 1.3f;

    eng::ObjectPtr<eng::Animation> ani;          // clips "wait" and "shoot"
    std::string bullet;                          // projectile template
    eng::ObjectPtr<eng::GameObject> lanchPoint;  // where bullets leave, with its rotation
    eng::ObjectPtr<PersonControllerBase> personSource;  // the hero whose kill summoned it
    float fireCD = 2.f;
    bool shooting = false;
    int _shootTimes = 3;

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine Logic();
};
