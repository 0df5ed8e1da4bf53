#include "menus/MenuPanels.h"

#include "core/ui/PanelRegistry.h"
#include "menus/UIHero.h"
#include "menus/UILackOfGoldCoin.h"
#include "menus/UIMain.h"
#include "menus/UIMaterialIntro.h"
#include "menus/UITeach.h"
#include "menus/UITicketBuy.h"
#include "menus/UIUpgrade.h"
#include "menus/UINewHeroPrompt.h"
#include "menus/activity/UIActive.h"
#include "menus/offline/UIOffline.h"
#include "menus/rewards/UIGiftRoll.h"
#include "menus/rewards/UILevelReward.h"

void RegisterMenuPanels() {
    PanelRegistry::Register<UIActive>(&UIObject::panel_uiactive);
    PanelRegistry::Register<UILevelReward>(&UIObject::panel_uilevelreward);
    PanelRegistry::Register<UIOffline>(&UIObject::panel_uioffline);
    PanelRegistry::Register<UIGiftRoll>(&UIObject::panel_uigiftroll);
    PanelRegistry::Register<UIMaterialIntro>(&UIObject::panel_uimaterialintro);
    PanelRegistry::Register<UINewHeroPrompt>(&UIObject::panel_uinewheroprompt);
    PanelRegistry::Register<UIMain>(&UIObject::panel_uimain);
    PanelRegistry::Register<UIHero>(&UIObject::panel_uihero);
    PanelRegistry::Register<UIUpgrade>(&UIObject::panel_uiupgrade);
    PanelRegistry::Register<UITicketBuy>(&UIObject::panel_uiticketbuy);
    PanelRegistry::Register<UILackOfGoldCoin>(&UIObject::panel_uilackofgold);
    PanelRegistry::Register<UITeach>(&UIObject::panel_uiteach);
    PanelRegistry::Register<UITeachPrompt>(&UIObject::panel_uiteachprompt);
}
