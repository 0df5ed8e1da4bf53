/*
 * Hands the marker's world position to the enclosing room, whose waves pair entry i with slot i.
 */
#include "battle/room/EnemyPos.h"

#include "battle/room/Level.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

void EnemyPos::Start() {
    if (Level* level = GetComponentInParent<Level>())
        level->enemyPos.push_back(transform().position());
    else
        eng::Log::Error("EnemyPos '", name(), "' stands in no room");
    gameObject().SetActive(false);
}
