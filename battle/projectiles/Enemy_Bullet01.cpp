/*
 * Flies a straight shot whose contacts share two flags: fanTan holds the single wall bounce, and
 * _ended makes the contacts after the release do nothing.
 */
#include "battle/projectiles/Enemy_Bullet01.h"

#include "battle/projectiles/ProjectileRules.h"
#include "battle/projectiles/ShotPool.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

// Both flags keep their values from the last flight, so a reused shot has to pass through here;
// with _ended still set it would ignore every contact.
void Enemy_Bullet01::Launch(float flightSpeed) {
    speed = flightSpeed;
    fanTan = true;
    _ended = false;
}

void Enemy_Bullet01::Update() {
    eng::Transform& t = transform();
    t.Translate(t.forward() * (speed * projectile::PlayerBulletSlow() * eng::Time::deltaTime()), eng::Space::World);
}

void Enemy_Bullet01::OnTriggerEnter(eng::Collider& other) {
    if (_ended || projectile::PassesBy(other, projectile::FixedMoverShooter(*this))) return;
    projectile::PlayFixedMoverHit(transform().position());
    _ended = true;
    ShotPool::Release(gameObject());
}

void Enemy_Bullet01::OnCollisionEnter(const eng::Collision& collision) {
    if (_ended || !projectile::IsRoomSolid(collision)) return;
    projectile::PlayFixedMoverHit(transform().position());
    // The bounce is used up before the turn, so the next wall falls through to the release.
    if (fanTan) {
        fanTan = false;
        projectile::MirrorForward(transform(), collision);
        return;
    }
    _ended = true;
    ShotPool::Release(gameObject());
}
