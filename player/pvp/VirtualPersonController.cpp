#include "player/pvp/VirtualPersonController.h"

#include "battle/floor/EMiniMapItem.h"
#include "battle/room/Level.h"
#include "engine/scene/GameObject.h"

void VirtualPersonController::set_currentMapItem(EMiniMapItem* value) {
    if (EMiniMapItem* old = __currentMapItem.get())
        if (Level* level = old->levelDat.get()) level->RemovePerson(this);
    __currentMapItem = value;
    if (value)
        if (Level* level = value->levelDat.get()) level->AddPerson(this);
}

void VirtualPersonController::Init(EMiniMapItem* p_initMapItem) {
    _initMapItem = p_initMapItem;
    set_currentMapItem(p_initMapItem);
    gameObject().SetActive(true);
    if (p_initMapItem)
        if (Level* level = p_initMapItem->levelDat.get())
            if (eng::GameObject* marker = level->heroPoint.get()) transform().set_position(marker->transform().position());
}
