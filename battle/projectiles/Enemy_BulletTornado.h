#pragma once
// A slow zigzag enemy bullet: straight at `speed` plus a side-step at speed x 0.7 that switches
// sides after 0.5 s and then every 1 s, both slowed by the player's hero's bulletSlow. Contacts
// as Enemy_Bullet01; with `ignoreObstacle` only a collider whose tag contains "border" (the
// room's outer walls) or a hero ("Player") ends it, and it crosses obstacles and other triggers
// (its template then carries a trigger collider only, so nothing stops it). The effect and sound
// play at every contact. Its end goes through the ShotPool, so a shot taken from the pool goes
// back to it.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

class Enemy_BulletTornado : public eng::Component {
public:
    bool fanTan = true;
    float speed = 3.f;
    bool ignoreObstacle = false;

    // Ready for a new flight from its first side-step (a pooled shot's mover is reused).
    void Launch(bool crossesObstacles);

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    bool EndsAt(const eng::Collider& other) const;
    void End();

    float _timer = 0.f;
    float _dirCd = 0.5f;
    eng::Vector3 t_sideDir = eng::Vec3::left;
    bool _ended = false;
};
