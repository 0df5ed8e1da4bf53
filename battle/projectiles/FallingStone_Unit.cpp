/*
 * Runs one strike as a pair of calls: StartFalling works out both end points, resets the marker
 * and starts the stone's tween, and the tween's completion calls BulletMoveEnd for the blast and
 * the clearing up. The end points are fields that each start overwrites, while a stone already in
 * the air keeps the target its tween was given.
 */
#include "battle/projectiles/FallingStone_Unit.h"

#include "battle/projectiles/ProjectileRules.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tween.h"

void FallingStone_Unit::StartFalling() {
    t_targetPos_effet = transform().position();
    t_targetPos_bullet = t_targetPos_effet + eng::Vector3(0.f, kDropHeight, 0.f);

    if (eng::GameObject* marker = targetEffect.get()) {
        eng::Transform& mt = marker->transform();
        eng::Tween::Kill(mt);  // a restarted strike regrows the marker from its new spot
        mt.set_position(t_targetPos_effet);
        mt.set_localScale(eng::Vector3(0.5f));
        eng::Tween::Scale(mt, eng::Vector3(1.f), kMarkerGrowTime);
    }

    eng::GameObject* stone = eng::Resources::Instantiate(bullet, &transform());
    if (!stone) return;
    stone->transform().set_position(t_targetPos_bullet);
    // The callback keeps a handle instead of the raw pointer, so BulletMoveEnd can test whether
    // the stone still exists.
    eng::ObjectPtr<eng::GameObject> stonePtr(stone);
    eng::Tween::Move(stone->transform(), t_targetPos_effet, kFallTime)
        .SetDelay(delay)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this, stonePtr] { BulletMoveEnd(stonePtr.get()); });
}

void FallingStone_Unit::BulletMoveEnd(eng::GameObject* p_bullet) {
    projectile::PlaySound("etfx_explosion_rocket", 1.f);
    // The effect is placed where the stone is, so the position is read before the stone is
    // destroyed; without a stone only the sound plays.
    if (p_bullet) {
        projectile::PlayEffect("SpikyExplosionFire_2", p_bullet->transform().position());
        eng::Destroy(p_bullet);
    }
    if (eng::GameObject* marker = targetEffect.get()) marker->transform().set_localPosition(eng::Vector3(0.f, -1.f, 0.f));
}
