#pragma once
// A destructible obstacle inside a BaseObject (its model's root). Each hero shot ("player_bullet")
// takes 1 hp, except in the home editor and once it is broken: below 60 % of the start hp the
// first crack shows, below 30 % the second replaces it (each with "SmallExplosionFire"), and at
// 0 it breaks: smoke in the hero's room, the BaseObject's object destroyed, the effect, and a
// navigation-mesh rebuild. With 10 hp: cracks after the 5th and 8th hit, gone at the 10th.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Collider;
struct Collision;
}  // namespace eng

class Obstacle : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> fracture1, fracture2;
    int hp = 10;

    float maxHp() const { return _maxHp; }

    void Start() override;
    // Hero shots may be solid or triggers; either contact counts once.
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void Hit(const eng::Collider& other);
    void Explode() const;

    float _maxHp = 10.f;
};
