#pragma once
// A fast enemy arrow: straight along its forward direction at `speed`, never slowed. Contacts as
// Enemy_Bullet01: any trigger ends it, the first wall or obstacle bounces it, the next ends it;
// every contact plays "BulletExplosionFire" and "etfx_explosion_bullet".
#include "engine/scene/Component.h"

class Enemy_GongJian : public eng::Component {
public:
    bool fanTan = true;
    float speed = 40.f;

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    bool _ended = false;
};
