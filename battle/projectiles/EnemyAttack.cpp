/*
 * Works the damage out at each call, so it follows the enemy's attack or the hero's hpLimit as
 * they change.
 */
#include "battle/projectiles/EnemyAttack.h"

#include "battle/enemy/Enemy.h"
#include "battle/run/GameMgr.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"

void EnemyAttack::Init(Enemy* p_enemy) { enemy = p_enemy; }

int EnemyAttack::attack() {
    if (const Enemy* e = enemy.get()) return e->attack();
    if (maxHpRatio == 0.f) return mAttack;
    GameMgr* run = GameMgr::Instance();
    const PersonControllerBase* hero = run ? static_cast<PersonControllerBase*>(run->player1_controller) : nullptr;
    const Property* stats = hero ? hero->property() : nullptr;
    // The fraction is dropped: hpLimit 1000 with ratio 3 gives 333.
    if (stats) mAttack = static_cast<int>(static_cast<float>(stats->hpLimit()) / maxHpRatio);
    return mAttack;
}
