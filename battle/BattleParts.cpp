/*
 * Hooks the battle into the scene set-up: its rig becomes the app-root part "Battle", then its
 * subsystems register their own templates and parts.
 */
#include "battle/BattleParts.h"

#include "battle/bars/BarParts.h"
#include "battle/floor/EMiniMap.h"
#include "battle/pickups/PickupTemplates.h"
#include "battle/pvp/PvpParts.h"
#include "battle/room/RoomTemplates.h"
#include "battle/run/BattleRig.h"
#include "core/app/MainScene.h"

void RegisterBattleParts() {
    RegisterAppRootPart("Battle", BuildBattleRig);
    EMiniMap::RegisterTemplates();
    RegisterPickupTemplates();
    RegisterBarParts();
    RegisterRoomTemplates();
    RegisterPvpParts();
}
