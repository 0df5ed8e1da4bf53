/*
 * Fires one shot, then replaces its contact names and sends it on the arc.
 */
#include "player/pets/Partner04.h"

#include "battle/projectiles/Bullet.h"
#include "player/pets/CompanionShot.h"

eng::Routine Partner04::Attack() {
    if (Bullet* shot = Fire(bullet)) {
        shot->rebound = false;
        // Fire has already run SetUpShot, which fills triggerEffect, so it can be dereferenced
        // here.
        BulletTriggerEffect& fx = *shot->triggerEffect;
        fx.hitEffect = kBurst;
        fx.desEffect = kBurst;
        fx.desEffect2 = kTrail;
        fx.desAudio = CompanionShot::kHitAudio;
        shot->MovementType1(LaunchPosition(), TargetPosition());
    }
    co_await eng::WaitForSeconds(kAfterShot);
}
