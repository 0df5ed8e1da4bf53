/*
 * Serves template names by weapon type and missile number, and keeps the scene's current manager
 * in a static pointer. SetDefaults has to run before the getters give useful names.
 */
#include "player/hero/WeaponMgr.h"

namespace {
// Missile returns a reference, so its fallback needs storage that outlives the call.
const std::string kNone;
}

// Keeps a manager that is already registered; Start then registers its own object regardless, so
// the last one started wins.
void WeaponMgr::Awake() {
    if (!_instance) _instance = this;
}

// Only the registered manager clears the pointer, so destroying another one leaves the current one
// in place.
void WeaponMgr::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

const WeaponDat* WeaponMgr::Get(ZhuangBei type) const {
    switch (type) {
        case ZhuangBei::BuQiang: return &buQiang;
        case ZhuangBei::ChongFengQiang: return &chongFengQiang;
        case ZhuangBei::JuJiQiang: return &juJiQiang;
        case ZhuangBei::TanShePao: return &tanSHePao;
    }
    return nullptr;
}

const std::string& WeaponMgr::Missile(int type) const {
    switch (type) {
        case 1: return missile_fire;
        case 2: return missile_lighting;
        case 3: return missile_frost;
        case 4: return missile_venom;
        default: return kNone;
    }
}

void WeaponMgr::SetDefaults() {
    missile_fire = "Weapon/Missile_Fire";
    missile_lighting = "Weapon/Missile_Lighting";
    missile_frost = "Weapon/Missile_Frost";
    missile_venom = "Weapon/Missile_Venom";
    ray_of_light = "Weapon/Ray_of_light";
    buQiang = {"BulletImpact_BuQiang", "Weapon/Bullet_BuQiang", "Muzzle_BuQiang"};
    chongFengQiang = {"BulletImpact_ChongFengQiang", "Weapon/Bullet_ChongFengQiang", "Muzzle_ChongFengQiang"};
    juJiQiang = {"BulletImpact_JuJiQiang", "Weapon/Bullet_JuJiQiang", "Muzzle_JuJiQiang"};
    tanSHePao = {"BulletImpact_TanShePao", "Weapon/Bullet_TanShePao", "Muzzle_TanShePao"};
}
