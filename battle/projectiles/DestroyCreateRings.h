#pragma once
// Ring spawners: when their object is destroyed (in play, not by a scene swap; see
// DestroyCreate.h) each fires a ring of enemy projectiles from the object's position, one copy
// of `bullet` per yaw angle in order, all driven by the one MovementDat the component filled
// when it started, so the ring shares one bounce budget:
//
//   variant                projectiles  yaw angles (degrees)                    speed  bounces
//   DestroyCreate_4Bullet  4            0 90 180 270                            8      1
//   DestroyCreate_8Bullet  9            0 40 80 120 160 200 240 280 320         12     0
//   DestroyCreate_XBullet  4            45 135 225 315                          12     0
//
// The record: attack of `self_enemy`, straight flight, hit effect "SpikyExplosionFire", hit sound
// "etfx_explosion_bullet", source `self_enemy` (the projectiles end when it is gone). With no
// `bullet` nothing is fired. The "8" ring fires nine projectiles, as the game always has.
#include <span>
#include <string>

#include "battle/projectiles/MovementDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Enemy;

namespace ring_spawn {
struct Ring {
    std::span<const float> yaws;
    float speed;
    int bounces;
};
void Fill(MovementDat& dat, Enemy* self_enemy, const Ring& ring);
void Fire(const eng::Component& spawner, const std::string& bullet, const MovementDatPtr& dat, const Ring& ring);
}  // namespace ring_spawn

class DestroyCreate_4Bullet : public eng::Component {
public:
    std::string bullet;
    eng::ObjectPtr<Enemy> self_enemy;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();

    static const ring_spawn::Ring kRing;
    void Start() override;
    void OnDestroy() override;
};

class DestroyCreate_8Bullet : public eng::Component {
public:
    std::string bullet;
    eng::ObjectPtr<Enemy> self_enemy;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();

    static const ring_spawn::Ring kRing;
    void Start() override;
    void OnDestroy() override;
};

class DestroyCreate_XBullet : public eng::Component {
public:
    std::string bullet;
    eng::ObjectPtr<Enemy> self_enemy;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();

    static const ring_spawn::Ring kRing;
    void Start() override;
    void OnDestroy() override;
};
