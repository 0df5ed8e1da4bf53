#pragma once
// A fixed enemy bullet: straight along its forward direction at `speed`, slowed by the player's
// hero's bulletSlow. Any trigger contact destroys it (other projectiles and its shooter aside,
// see ProjectileRules.h); a solid contact with a wall or obstacle
// bounces it once (mirrored on the contact normal) and destroys it the next time. Every contact
// plays "BulletExplosionFire" and "etfx_explosion_bullet". Its damage comes from the object's
// EnemyAttack. Its end goes through the ShotPool, so a shot taken from the pool goes back to it.
#include "engine/scene/Component.h"

class Enemy_Bullet01 : public eng::Component {
public:
    static constexpr float kDefaultSpeed = 7.5f;

    bool fanTan = true;  // one wall bounce left
    float speed = kDefaultSpeed;

    // Ready for a new flight at `speed`, its bounce back (a pooled shot's mover is reused).
    void Launch(float flightSpeed);

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    bool _ended = false;
};
