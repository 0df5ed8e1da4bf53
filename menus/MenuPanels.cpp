#include "menus/MenuPanels.h"

#include "core/ui/PanelRegistry.h"
#include "menus/UIHero.h"
#include "menus/UIMain.h"
#include "menus/UIMaterialIntro.h"
#include "menus/UINewHeroPrompt.h"

void RegisterMenuPanels() {
    PanelRegistry::Register<UIMaterialIntro>(&UIObject::panel_uimaterialintro);
    PanelRegistry::Register<UINewHeroPrompt>(&UIObject::panel_uinewheroprompt);
    PanelRegistry::Register<UIMain>(&UIObject::panel_uimain);
    PanelRegistry::Register<UIHero>(&UIObject::panel_uihero);
}
