/*
 * Gives companions their hit effects, damage, facing and laser beam without holding state of its
 * own. The beam's length belongs to the caller, who passes it to BeamStep each frame and then to
 * ShowBeam when it changed.
 */
#include "player/pets/CompanionShot.h"

#include <cmath>

#include "battle/run/GameMgr.h"
#include "engine/anim/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "player/hero/Person.h"
#include "player/hero/PersonController.h"
#include "player/hero/WeaponDat.h"
#include "player/stats/Property.h"

BulletTriggerEffect CompanionShot::HitEffects() {
    BulletTriggerEffect fx;
    fx.hitAudio = kHitAudio;
    if (PersonController* hero = GameMgr::PlayerHero())
        if (Person* model = hero->mPerson.get())
            if (const WeaponDat* weapon = model->weaponDat()) fx.hitEffect = weapon->impactParticle;
    return fx;
}

// Whole-number halving drops the remainder: an attack of 15 gives 7.
int CompanionShot::AllyAttack() {
    PersonController* hero = GameMgr::PlayerHero();
    const Property* stats = hero ? hero->property() : nullptr;
    return stats ? stats->attack() / 2 : 0;
}

void CompanionShot::Face(eng::Transform& self, const eng::Vector3& at) {
    const eng::Vector3 d = at - self.position();
    // With almost no horizontal distance there is no direction to take an angle from, so the
    // present rotation is kept.
    if (d.x * d.x + d.z * d.z <= 1e-10f) return;
    self.set_rotation(eng::Quat::Euler(0.f, std::atan2(d.x, d.z) * eng::Mathf::Rad2Deg, 0.f));
}

bool CompanionShot::BeamStep(float& length, bool launching, float fullLength, float dt) {
    if (launching) {
        if (length >= fullLength) return false;
        // Growth is not cut at fullLength, so the last step can pass it by less than one step,
        // which is 6 units at 0.02 s; shrinking stops exactly at 0.
        length += kBeamSpeed * dt;
        return true;
    }
    if (length <= 0.f) return false;
    length -= kBeamSpeed * dt;
    if (length < 0.f) length = 0.f;
    return true;
}

void CompanionShot::ShowBeam(float length, eng::LaserLine* laser, eng::GameObject* collider) {
    if (laser) laser->endPos = eng::Vector3(0.f, 0.f, length);
    if (collider) collider->transform().set_localScale(eng::Vector3(1.f, 1.f, length));
}
