/*
 * Fires one shot whose template name comes from the weapon table, not from the pet's own `bullet`,
 * and gives it the pet as the place to return to.
 */
#include "player/pets/Partner01.h"

#include "battle/projectiles/Bullet.h"
#include "engine/platform/Log.h"
#include "player/hero/WeaponMgr.h"

eng::Routine Partner01::Attack() {
    const WeaponMgr* weapons = WeaponMgr::Instance();
    if (!weapons) eng::Log::Error("Partner01: no weapon table for the cannon shot");
    if (Bullet* shot = weapons ? Fire(weapons->tanSHePao.projectileParticle) : nullptr) {
        shot->goHome = true;
        shot->homeTarget = &gameObject();
    }
    co_await eng::WaitForSeconds(kAfterShot);
}
