/*
 * Gives the allies a target and prepares their bullets. PickEnemy follows a chain from the hero to
 * the minimap's current item and its room; a missing link gives null, which the callers treat as a
 * turn without an attack.
 */
#include "player/allies/AllyTurn.h"

#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/projectiles/Bullet.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "player/hero/PersonController.h"
#include "player/pets/CompanionShot.h"

Enemy* AllyTurn::PickEnemy() {
    PersonController* hero = GameMgr::PlayerHero();
    if (!hero || hero->sleep()) return nullptr;
    EMiniMapMgr* floor = EMiniMapMgr::Instance();
    EMiniMapItem* item = floor ? floor->miniMapItem() : nullptr;
    Level* room = item ? item->levelDat.get() : nullptr;
    return room ? room->RandomEnemy() : nullptr;
}

void AllyTurn::SetUpShot(Bullet& shot, PersonControllerBase* source) {
    shot.set_attack(CompanionShot::AllyAttack());
    shot.isCrit = false;
    shot.source_person = source;
    // Cleared before RefreshEffect, so the refresh works on a shot without elements.
    shot.frozen = shot.ignition = shot.lighting = shot.venom = false;
    shot.RefreshEffect();
    shot.triggerEffect = CompanionShot::HitEffects();
}
