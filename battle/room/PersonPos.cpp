/*
 * Switches the marker's object off but keeps it in the scene, since the room found among its
 * parents points to it.
 */
#include "battle/room/PersonPos.h"

#include "battle/room/Level.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

void PersonPos::Start() {
    gameObject().SetActive(false);
    if (Level* level = GetComponentInParent<Level>())
        level->heroPoint = &gameObject();
    else
        eng::Log::Error("PersonPos '", name(), "' stands in no room");
}
