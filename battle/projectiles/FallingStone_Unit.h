#pragma once
// One falling-stone strike, reusable. StartFalling, at the unit's current position:
//   1. the landing point is the unit's position, the stone starts 15 above it;
//   2. the ground marker moves there at scale 0.5 and grows to 1 in 2 s;
//   3. a stone (child of the unit) appears above and, after `delay` seconds, falls onto the
//      landing point in 0.3 s; at the end BulletMoveEnd: the sound "etfx_explosion_rocket", the
//      effect "SpikyExplosionFire_2", the stone removed and the marker parked under the floor
//      at local (0, -1, 0).
// A strike started again before the last stone landed moves the marker to the new spot; the
// earlier stone still lands where it was aimed, and its landing parks the shared marker. The
// stone hurts a hero it touches through its template's EnemyAttack.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

class FallingStone_Unit : public eng::Component {
public:
    static constexpr float kDropHeight = 15.f;
    static constexpr float kFallTime = 0.3f;
    static constexpr float kMarkerGrowTime = 2.f;

    std::string bullet;                           // stone template
    eng::ObjectPtr<eng::GameObject> targetEffect; // the ground marker
    float delay = 2.f;
    eng::Vector3 t_targetPos_effet{0.f};   // where the stone lands
    eng::Vector3 t_targetPos_bullet{0.f};  // where it starts

    void StartFalling();
    void BulletMoveEnd(eng::GameObject* p_bullet);
};
