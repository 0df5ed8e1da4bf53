/*
 * Turns the destruction of an object into a ring of shots in two steps: Start has Fill write the
 * record, and OnDestroy has Fire bind each copy to it. Fire takes just the yaws from the ring, so
 * speed and bounces reach the shots through the record, and Start has to run first. The three
 * components differ in their ring constant alone.
 */
#include "battle/projectiles/DestroyCreateRings.h"

#include <array>

#include "battle/enemy/Enemy.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/DestroyCreate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace {
// A Ring holds a span, not a copy, so these arrays need static lifetime.
constexpr std::array<float, 4> kYaws4{0.f, 90.f, 180.f, 270.f};
constexpr std::array<float, 9> kYaws8{0.f, 40.f, 80.f, 120.f, 160.f, 200.f, 240.f, 280.f, 320.f};
constexpr std::array<float, 4> kYawsX{45.f, 135.f, 225.f, 315.f};
}  // namespace

const ring_spawn::Ring DestroyCreate_4Bullet::kRing{kYaws4, 8.f, 1};
const ring_spawn::Ring DestroyCreate_8Bullet::kRing{kYaws8, 12.f, 0};
const ring_spawn::Ring DestroyCreate_XBullet::kRing{kYawsX, 12.f, 0};

namespace ring_spawn {

void Fill(MovementDat& dat, Enemy* self_enemy, const Ring& ring) {
    // Read once at Start: a later change of the enemy's attack does not reach the ring. Without an
    // enemy the shots carry 0.
    dat.attack = self_enemy ? self_enemy->attack() : 0;
    dat.movementType = 0;
    dat.speed = ring.speed;
    dat.bounces = ring.bounces;
    dat.hitEffect = "SpikyExplosionFire";
    dat.hitAudio = "etfx_explosion_bullet";
    dat.source = self_enemy;
}

void Fire(const eng::Component& spawner, const std::string& bullet, const MovementDatPtr& dat, const Ring& ring) {
    if (bullet.empty() || !DestroyCreate::DestroyedInPlay()) return;
    const eng::Vector3 pos = spawner.transform().position();
    for (const float yaw : ring.yaws) {
        eng::GameObject* copy = eng::Resources::Instantiate(bullet, pos, eng::Quat::Euler(0.f, yaw, 0.f));
        // A copy that could not be made leaves a gap; the other yaws are still fired.
        if (copy) BulletMovement::Create(copy, dat);
    }
}

}  // namespace ring_spawn

void DestroyCreate_4Bullet::Start() { ring_spawn::Fill(*_bulletDat, self_enemy, kRing); }
void DestroyCreate_4Bullet::OnDestroy() { ring_spawn::Fire(*this, bullet, _bulletDat, kRing); }
void DestroyCreate_8Bullet::Start() { ring_spawn::Fill(*_bulletDat, self_enemy, kRing); }
void DestroyCreate_8Bullet::OnDestroy() { ring_spawn::Fire(*this, bullet, _bulletDat, kRing); }
void DestroyCreate_XBullet::Start() { ring_spawn::Fill(*_bulletDat, self_enemy, kRing); }
void DestroyCreate_XBullet::OnDestroy() { ring_spawn::Fire(*this, bullet, _bulletDat, kRing); }
