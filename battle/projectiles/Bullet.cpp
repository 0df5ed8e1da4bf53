/*
 * Moves a pooled projectile and decides what each contact does to it. Update flies it straight or
 * back to homeTarget, unless MovementType1 has handed the motion to a tween that ends in ArcEnd.
 * Triggers with enemies and heroes may send out rays, ricochet, weaken or remove the bullet;
 * collisions with room solids may mirror it, turn it homeward or remove it. Removal on contact
 * goes through RemoveSelf, whose _removed flag shuts out later contacts until Rearm clears it for
 * reuse. Static bullets are neither moved by Update nor removed.
 */
#include "battle/projectiles/Bullet.h"

#include <cmath>
#include <utility>

#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/projectiles/BulletEffect.h"
#include "battle/projectiles/ProjectileRules.h"
#include "battle/projectiles/ShotPool.h"
#include "battle/room/Level.h"
#include "core/app/Global.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "player/hero/PersonControllerBase.h"
#include "player/hero/WeaponMgr.h"

namespace {
constexpr float kRayShare = 60.f;    // per cent of the attack a light ray carries
constexpr float kRaySpeed = 10.f;
constexpr float kPierceLoss = 30.f;  // per cent lost at each pierce, return or ricochet

// The room the hero is in, where ricochets look for their next target; the struck enemy's own
// room when no floor is running.
Level* RicochetRoom(Enemy* struck) {
    if (EMiniMapMgr* floor = EMiniMapMgr::Instance())
        if (EMiniMapItem* item = floor->miniMapItem())
            if (Level* room = item->levelDat) return room;
    return struck ? struck->_level() : nullptr;
}
}  // namespace

void Bullet::set_attack(int value) {
    _attack = value;
    // Both shares follow the current attack, so losses compound: 100 falls to 70 at the first
    // pierce and to about 49 at the second.
    _atk_30 = projectile::Share(value, kPierceLoss);
    _atk_40 = projectile::Share(value, 40.f);
}

void Bullet::RefreshEffect() {
    if (BulletEffect* fx = bulletEffect.get()) fx->Set(ignition, frozen, lighting, venom);
}

void Bullet::Rearm(const BulletSettings& settings, int attack) {
    // Parked before the settings are copied over, so that FreshTriggerEffect can take the old
    // object up again.
    if (triggerEffect) std::swap(_spareEffect, *triggerEffect);
    static_cast<BulletSettings&>(*this) = settings;
    set_attack(attack);
    // Without this a reused bullet would ignore contacts and could not return to the pool through
    // RemoveSelf.
    _removed = false;
}

BulletTriggerEffect& Bullet::FreshTriggerEffect() {
    if (!triggerEffect) triggerEffect.emplace(std::move(_spareEffect));
    triggerEffect->Reset();
    return *triggerEffect;
}

void Bullet::Start() {
    if (!isStatic) ShotPool::Release(gameObject(), kLifeTime);
}

void Bullet::Update() {
    if (isStatic || movementType == 1) return;
    const float step = speed * eng::Time::deltaTime();
    eng::Transform& t = transform();
    if (_isFollow) {
        eng::GameObject* home = homeTarget.get();
        if (!home) {
            RemoveSelf();  // nothing to return to
            return;
        }
        const eng::Vector3 pos = t.position();
        eng::Vector3 goal = home->transform().position();
        // Levelled to the bullet's own height, so that the return is horizontal and a difference
        // in height cannot keep it from arriving.
        goal.y = pos.y;
        const eng::Vector3 toGoal = goal - pos;
        if (eng::Vec3::SqrMagnitude(toGoal) > 1e-10f) t.set_forward(toGoal);
        t.set_position(eng::Vec3::MoveTowards(pos, goal, step));
        // At speed 10 and a 0.02 s frame the step is 0.2: from 0.3 away the bullet moves to 0.1
        // and is removed in the same Update.
        if (eng::Vec3::Distance(t.position(), goal) < step) RemoveSelf();
        return;
    }
    t.Translate(t.forward() * step, eng::Space::World);
}

void Bullet::MovementType1(const eng::Vector3& p_launchPoint, const eng::Vector3& p_targetPoint) {
    launchPoint = p_launchPoint;
    targetPoint = p_targetPoint;
    movementType = 1;
    eng::Vector3 path[3];
    projectile::ArcPath(launchPoint, targetPoint, path);
    eng::Tween::Path(transform(), {path[0], path[1], path[2]}, speed)
        .SetSpeedBased()
        .SetOrientToPath()
        .SetEase(eng::Ease::Linear)
        .OnComplete([this] { ArcEnd(); });
}

void Bullet::ArcEnd() {
    if (!isStatic) RemoveSelf();
    // Read after the release, so RemoveSelf must leave the trigger effect and the position in
    // place.
    if (!triggerEffect) return;
    const eng::Vector3 pos = transform().position();
    projectile::PlayEffect(triggerEffect->desEffect, pos);
    projectile::PlayEffect(triggerEffect->desEffect2, pos);
    projectile::PlaySound(triggerEffect->desAudio);
}

bool Bullet::IsShooter(const eng::Collider& other) const {
    const PersonControllerBase* shooter = source_person.get();
    return shooter && other.GetComponentInParent<PersonControllerBase>() == shooter;
}

void Bullet::OnTriggerEnter(eng::Collider& other) {
    if (_removed) return;
    const bool struckEnemy = other.CompareTag("enemy");
    if (!struckEnemy && !other.CompareTag("Player")) return;
    // A bullet starts inside its shooter: that contact neither removes, ricochets, weakens it
    // nor sends rays.
    if (other.CompareTag("Player") && IsShooter(other)) return;

    // Comes before the losses below, so the rays draw on the full attack: from 100 they carry 60,
    // while a piercing bullet goes on with 70.
    if (ray_of_light) {
        Global* app = Global::Instance();
        if (app && !app->ray_of_light_cd()) {
            // The flag is shared through Global, so one bullet's rays hold back those of others
            // until it is cleared.
            app->set_ray_of_light_cd(true);
            SpawnLightRays();
        }
    }

    if (shiftShoot && shfitTimes > 0) {
        --shfitTimes;
        set_attack(_attack - _atk_30);
        // A struck hero has no neighbours to bounce to.
        Enemy* struck = struckEnemy ? other.GetComponentInParent<Enemy>() : nullptr;
        // The bounce and the attack loss are spent even when no other enemy is found; a piercing
        // bullet then flies straight on.
        if (!TurnToNextTarget(struck) && !pierce && !isStatic) RemoveSelf();
    } else if (pierce || goHome) {
        set_attack(_attack - _atk_30);
    } else if (!isStatic) {
        RemoveSelf();
    }

    if (!noAudio) PlayHit();
}

bool Bullet::TurnToNextTarget(Enemy* struck) {
    if (!struck) return false;
    Level* room = RicochetRoom(struck);
    Enemy* next = room ? room->DistanceEnemy(struck) : nullptr;
    if (!next) return false;
    const eng::Vector3 d = next->transform().position() - transform().position();
    if (d.x * d.x + d.z * d.z > 1e-10f) {
        // Yaw is measured from +z toward +x: a target straight along +x gives 90 degrees. With no
        // horizontal distance the old heading stays and the bounce still counts.
        const float yaw = std::atan2(d.x, d.z) * eng::Mathf::Rad2Deg;
        transform().set_rotation(eng::Quat::Euler(0.f, yaw, 0.f));
    }
    return true;
}

void Bullet::SpawnLightRays() {
    WeaponMgr* weapons = WeaponMgr::Instance();
    if (!weapons || weapons->ray_of_light.empty()) return;
    const eng::Vector3 pos = transform().position();
    const float yaw = transform().eulerAngles().y;
    const int rayAttack = projectile::Share(_attack, kRayShare);
    for (const float turn : {-90.f, 90.f}) {
        eng::GameObject* obj = ShotPool::Take(weapons->ray_of_light, pos, eng::Quat::Euler(0.f, yaw + turn, 0.f));
        Bullet* ray = obj ? obj->GetComponent<Bullet>() : nullptr;
        if (!ray) continue;
        ray->pierce = true;
        ray->noAudio = true;
        ray->source_person = source_person;
        ray->speed = kRaySpeed;
        ray->set_attack(rayAttack);
    }
}

void Bullet::OnCollisionEnter(const eng::Collision& collision) {
    // On the lob arc it flies over walls and obstacles (contacts see only the ground plane).
    if (_removed || movementType == 1 || !projectile::IsRoomSolid(collision)) return;
    if (rebound && reboundTimes > 0) {
        --reboundTimes;
        projectile::MirrorForward(transform(), collision);
        PlayHit();
        return;
    }
    if (goHome && !_isFollow) {
        _isFollow = true;
        // Adds 40 per cent of the attack held at the turn: 100 becomes 140. Contact with a room
        // solid on the way back reaches the branch below and removes a bullet that is not static.
        if (hurtAdd40_bulletBack) set_attack(_attack + _atk_40);
    } else if (!isStatic) {
        RemoveSelf();
    }
    if (!noAudio) PlayHit();
}

void Bullet::RemoveSelf() {
    // The flag keeps several contacts from releasing the same object to the pool more than once.
    if (isStatic || _removed) return;
    _removed = true;
    ShotPool::Release(gameObject());
}

void Bullet::PlayHit() const {
    if (!triggerEffect) return;
    projectile::PlayEffect(triggerEffect->hitEffect, transform().position());
    projectile::PlaySound(triggerEffect->hitAudio);
}
