#pragma once
// One room of a floor, as an item of the floor's minimap. Everything but `levelDat` comes with
// the floor template. The item's local minimap position (x, y) is the room's place on the
// floor: CreateLevel builds the room file `mapID` with its root at world (2x, 0, 2y).
#include <string>

#include "battle/floor/LinkMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

class Level;

class EMiniMapItem : public eng::Component {
public:
    // Minimap units to world units.
    static constexpr float kWorldScale = 2.f;

    bool boss = false;   // a boss room
    LinkMap link;        // neighbours
    std::string roomID;  // the room's label
    std::string mapID;   // the room file
    int roomEnemyLv = 1;
    eng::ObjectPtr<eng::GameObject> lockImage;    // look while locked
    eng::ObjectPtr<eng::GameObject> unLockImage;  // look once entered
    eng::ObjectPtr<eng::GameObject> flash;        // blinking mark on the neighbours of a cleared room
    eng::ObjectPtr<Level> levelDat;               // the built room

    // Where the room stands in the world.
    eng::Vector3 WorldPosition() const;
    // Loads the room file through MapMgr, places it and links it to this item. False, with the
    // reason logged, when the room cannot be built.
    bool CreateLevel();
    void SetLock(bool p_lock);
    void SetFlash(bool p_flash);

    void Start() override;
};
