/*
 * Registers the parts of each subsystem, the framework's first, and builds the main scene last,
 * when the panel classes and templates are already known.
 */
#include "game/SetUpGame.h"

#include "battle/BattleParts.h"
#include "battle_ui/BattleUiParts.h"
#include "core/app/MainScene.h"
#include "enemies/EnemyParts.h"
#include "home/HomeParts.h"
#include "menus/MenuPanels.h"
#include "online/OnlineParts.h"
#include "player/PlayerParts.h"

void SetUpGame() {
    RegisterFrameworkParts();
    RegisterBattleParts();
    RegisterEnemyParts();
    RegisterPlayerParts();
    RegisterBattleUiParts();
    RegisterMenuPanels();
    RegisterOnlineParts();
    RegisterHomeParts();
    BuildMainScene();
}
