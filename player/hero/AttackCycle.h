#pragma once
// The standing attack cycle both hero actors run (the player's hero and the ranked opponents),
// once the frame has picked its target and attack mode (`ranged`):
//   1. a pending back cool-down: counted to fireCD_bt / attackSpeedScale while ranged (the frame
//      ends there), dropped at once for the knife;
//   2. no target: `wait01`;
//   3. face the target upright;
//   4. ranged: after fireCD_ft / attackSpeedScale the shot (sound "etfx_shoot_laser" at 0.3,
//      `shoot01`, Shoot) and the back cool-down begins;
//   5. knife: a strike ("fightbyknife", `attack01` or `attack02` evenly) whenever the timer stands
//      at 0, then every kKnifePeriod seconds whatever the speed.
// `Actor` carries the cycle's fields (fireTimer, fireCD_ft, fireCD_bt, attackSpeedScale,
// fireCD_back), mPerson, kKnifePeriod and Shoot().
#include "core/audio/AudioMgr.h"
#include "engine/platform/Random.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"
#include "player/hero/Person.h"

namespace attack_cycle {

template <class Actor>
void Step(Actor& actor, eng::Transform* target, bool ranged, float dt) {
    if (actor.fireCD_back) {
        if (ranged) {
            actor.fireTimer += dt;
            if (actor.fireTimer >= actor.fireCD_bt / actor.attackSpeedScale) {
                actor.fireCD_back = false;
                actor.fireTimer = 0.f;
            }
            return;
        }
        actor.fireCD_back = false;
        actor.fireTimer = 0.f;
    }
    if (!target) {
        if (actor.mPerson) actor.mPerson->PlayAnimation(PersonAnimation::wait01);
        return;
    }
    eng::Transform& self = actor.transform();
    self.LookAt(*target);
    const eng::Vector3 e = self.eulerAngles();
    if (e.x != 0.f || e.z != 0.f) self.set_eulerAngles({0.f, e.y, 0.f});

    if (ranged) {
        actor.fireTimer += dt;
        if (actor.fireTimer >= actor.fireCD_ft / actor.attackSpeedScale) {
            actor.fireTimer = 0.f;
            actor.fireCD_back = true;
            if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("etfx_shoot_laser", 0.3f);
            if (actor.mPerson) actor.mPerson->PlayAnimation(PersonAnimation::shoot01);
            actor.Shoot();
        }
        return;
    }
    if (actor.fireTimer == 0.f) {
        if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("fightbyknife");
        if (actor.mPerson)
            actor.mPerson->PlayAnimation(eng::Random::Range(0, 100) < 50 ? PersonAnimation::attack01
                                                                          : PersonAnimation::attack02);
    }
    actor.fireTimer += dt;
    if (actor.fireTimer > Actor::kKnifePeriod) actor.fireTimer = 0.f;
}

}  // namespace attack_cycle
