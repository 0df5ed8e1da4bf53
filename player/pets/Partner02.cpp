/*
 * Fires the burst one shot at a time; a failed shot still takes its wait, so the burst lasts 0.6
 * s.
 */
#include "player/pets/Partner02.h"

#include "battle/projectiles/Bullet.h"

eng::Routine Partner02::Attack() {
    for (int i = 0; i < kShots; ++i) {
        if (Bullet* shot = Fire(bullet)) shot->rebound = false;
        co_await eng::WaitForSeconds(kAfterShot);
    }
}
