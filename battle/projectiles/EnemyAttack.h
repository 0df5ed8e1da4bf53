#pragma once
// The damage of an enemy attack collider that is no MovementDat projectile (flames, lightning
// balls, falling stones, the fixed movers' bullets). `attack` gives, in order: the attack of
// `enemy` when one is set and alive (0 while it has noAttack); `mAttack` when maxHpRatio is 0;
// otherwise trunc(hpLimit of the player's hero / maxHpRatio), which is also stored in mAttack
// (mAttack as it stands while there is no player's hero).
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Enemy;

class EnemyAttack : public eng::Component {
public:
    int mAttack = 10;
    float maxHpRatio = 0.f;
    eng::ObjectPtr<Enemy> enemy;

    int attack();
    void Init(Enemy* p_enemy);
};
