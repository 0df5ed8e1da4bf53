#include "game/SetUpGame.h"

#include "core/app/MainScene.h"
#include "menus/MenuPanels.h"

void SetUpGame() {
    RegisterFrameworkParts();
    RegisterMenuPanels();
    BuildMainScene();
}
