/*
 * Builds the room that belongs to a minimap item, ties the two together in both directions, and
 * switches the item's looks.
 */
#include "battle/floor/EMiniMapItem.h"

#include <exception>

#include "battle/room/Level.h"
#include "battle/room/MapMgr.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

eng::Vector3 EMiniMapItem::WorldPosition() const {
    // The map's y becomes the world's z: an item at (30, 20) has its room at (60, 0, 40).
    const eng::Vector3 p = transform().localPosition();
    return {kWorldScale * p.x, 0.f, kWorldScale * p.y};
}

bool EMiniMapItem::CreateLevel() {
    MapMgr* maps = MapMgr::Instance();
    if (!maps) {
        eng::Log::Error("EMiniMapItem ", roomID, ": there is no MapMgr to build ", mapID);
        return false;
    }
    Level* level = nullptr;
    // An exception from loading becomes false here, so the floor build can end the run with a
    // reason.
    try {
        level = maps->Load(mapID);
    } catch (const std::exception& e) {
        eng::Log::Error("EMiniMapItem ", roomID, ": room ", mapID, ": ", e.what());
        return false;
    }
    if (!level) {
        eng::Log::Error("EMiniMapItem ", roomID, ": room ", mapID, " was not built");
        return false;
    }
    level->transform().set_position(WorldPosition());
    level->miniMapItem = this;
    // Set only once the room is placed, so a filled levelDat means a usable room.
    levelDat = level;
    return true;
}

void EMiniMapItem::SetLock(bool p_lock) {
    if (lockImage) lockImage->SetActive(p_lock);
    if (unLockImage) unLockImage->SetActive(!p_lock);
}

void EMiniMapItem::SetFlash(bool p_flash) {
    if (flash) flash->SetActive(p_flash);
}

void EMiniMapItem::Start() { SetFlash(false); }
