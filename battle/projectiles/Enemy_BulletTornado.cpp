/*
 * Moves a shot by two translations a frame, one forward and one sideways, and sorts its contacts
 * by ignoreObstacle: a crossing shot asks EndsAt, any other follows the single-bounce rule. Both
 * kinds end through End, which sets _ended so that later contacts do nothing.
 */
#include "battle/projectiles/Enemy_BulletTornado.h"

#include "battle/projectiles/ProjectileRules.h"
#include "battle/projectiles/ShotPool.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

// Resets the side-step clock along with the flags, so a reused shot starts with the short left
// step. The speed is left as it stands.
void Enemy_BulletTornado::Launch(bool crossesObstacles) {
    ignoreObstacle = crossesObstacles;
    fanTan = true;
    _timer = 0.f;
    _dirCd = 0.5f;
    t_sideDir = eng::Vec3::left;
    _ended = false;
}

void Enemy_BulletTornado::Update() {
    const float dt = eng::Time::deltaTime();
    const float s = projectile::PlayerBulletSlow();
    eng::Transform& t = transform();
    t.Translate(t.forward() * (speed * s * dt), eng::Space::World);
    _timer += dt;
    if (_timer > _dirCd) {
        _timer = 0.f;
        _dirCd = 1.f;
        t_sideDir = -t_sideDir;
    }
    // At speed 3 and s 1 the shot drifts 1.05 left in the first 0.5 s, then 2.1 across each
    // second. The clock is not slowed, so s 0.5 halves the width of the zigzag, not its rhythm.
    t.Translate(t_sideDir * (speed * 0.7f * s * dt), eng::Space::Self);
}

bool Enemy_BulletTornado::EndsAt(const eng::Collider& other) const {
    return other.TagContains("border") || other.CompareTag("Player");
}

void Enemy_BulletTornado::End() {
    _ended = true;
    ShotPool::Release(gameObject());
}

void Enemy_BulletTornado::OnTriggerEnter(eng::Collider& other) {
    if (_ended || projectile::PassesBy(other, projectile::FixedMoverShooter(*this))) return;
    projectile::PlayFixedMoverHit(transform().position());
    if (!ignoreObstacle || EndsAt(other)) End();
}

void Enemy_BulletTornado::OnCollisionEnter(const eng::Collision& collision) {
    if (_ended || !projectile::IsRoomSolid(collision)) return;
    projectile::PlayFixedMoverHit(transform().position());
    if (ignoreObstacle) {
        if (EndsAt(*collision.collider)) End();
        // A crossing shot leaves here without turning or spending its bounce.
        return;
    }
    if (fanTan) {
        fanTan = false;
        projectile::MirrorForward(transform(), collision);
        return;
    }
    End();
}
