#pragma once
// A ranked opponent driven by the game: a hero actor on its own scene object that starts in one
// of the floor's start rooms. This form carries its rooms and its placing: Init makes the start
// room its current room (leaving the old room's persons, joining the new one's), shows the
// object and stands it on the room's hero marker. Its movement, decisions, combat and respawn
// come with the ranked opponents' own work.
#include "engine/scene/Object.h"
#include "player/hero/PersonControllerBase.h"

class EMiniMapItem;

class VirtualPersonController : public PersonControllerBase {
public:
    void Init(EMiniMapItem* p_initMapItem);

    EMiniMapItem* initMapItem() const { return _initMapItem.get(); }
    EMiniMapItem* currentMapItem() const { return __currentMapItem.get(); }
    // Leaves the old room's persons and joins the new room's.
    void set_currentMapItem(EMiniMapItem* value);

private:
    eng::ObjectPtr<EMiniMapItem> _initMapItem;
    eng::ObjectPtr<EMiniMapItem> __currentMapItem;
};
