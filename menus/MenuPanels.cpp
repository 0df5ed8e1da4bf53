/*
 * Pairs the component classes of the menu screens with the UIObject members that stand for their
 * panels, in one function that keeps no state of its own. Panels go through
 * PanelRegistry::Register, with the class as template argument and a pointer to the member; the
 * rows, tiles and icons that panels copy go through RegisterTemplate of their own class instead.
 * Other menu code then reaches a panel through its UIObject member, as UIMain does with
 * panel_uiactive, or through the Instance of its class.
 */
#include "menus/MenuPanels.h"

#include "core/ui/PanelRegistry.h"
#include "menus/heroes/UIHero.h"
#include "menus/UILackOfGoldCoin.h"
#include "menus/UIMain.h"
#include "menus/UIMaterialIntro.h"
#include "menus/UISkipTeachLevel.h"
#include "menus/UITeach.h"
#include "menus/UITicketBuy.h"
#include "menus/UIUpgrade.h"
#include "menus/heroes/UINewHeroPrompt.h"
#include "menus/activity/UIActive.h"
#include "menus/equip/EquipItem.h"
#include "menus/heroes/EHeroItem.h"
#include "menus/skins/EHeroItem_bloodBar.h"
#include "menus/skins/EHeroItem_footprint.h"
#include "menus/skins/EHeroItem_skin.h"
#include "menus/settings/UIChangeName.h"
#include "menus/settings/UISet.h"
#include "menus/skins/UIHeroSkin.h"
#include "menus/equip/UIEquipProperty.h"
#include "menus/equip/UIEquipSynth.h"
#include "menus/equip/UIEquipSynthAni.h"
#include "menus/equip/UIEquipUse.h"
#include "menus/offline/UIOffline.h"
#include "menus/rewards/UIGiftRoll.h"
#include "menus/rewards/UILevelReward.h"
#include "menus/store/EnergyItem.h"
#include "menus/store/EquipItem_Box.h"
#include "menus/store/GoldCoinItem.h"
#include "menus/store/UIBoxIntro.h"
#include "menus/store/UIBoxOpen.h"
#include "menus/store/UIEnergyBuy.h"
#include "menus/store/UIGift.h"
#include "menus/store/UIGoldBuy.h"
#include "menus/talent/UIDower.h"
#include "menus/talent/UIUpgradeTalent.h"

// A new menu panel needs its header above and a line here that joins its class to its member.
// Pointers to members name a slot without a UIObject at hand, so this function does not ask UIMgr
// for one.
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
    // Member names do not always follow the class name: this one drops the ending, and UIDower
    // below goes with panel_uitalent.
    PanelRegistry::Register<UILackOfGoldCoin>(&UIObject::panel_uilackofgold);
    PanelRegistry::Register<UITeach>(&UIObject::panel_uiteach);
    // This is a panel apart from UITeach: UIMain opens UITeach for the level tutorial and this one
    // for the hint after lost runs.
    PanelRegistry::Register<UITeachPrompt>(&UIObject::panel_uiteachprompt);
    // The store's panels and the rows and tiles they copy.
    PanelRegistry::Register<UIBoxOpen>(&UIObject::panel_uiboxopen);
    PanelRegistry::Register<UIGoldBuy>(&UIObject::panel_uigoldbuy);
    PanelRegistry::Register<UIEnergyBuy>(&UIObject::panel_uienergybuy);
    PanelRegistry::Register<UIGift>(&UIObject::panel_uigift);
    PanelRegistry::Register<UIBoxIntro>(&UIObject::panel_uiboxintro);
    // Templates take no UIObject member, since they are patterns to copy and not panels shown in
    // place.
    GoldCoinItem::RegisterTemplate();
    EnergyItem::RegisterTemplate();
    EquipItem_Box::RegisterTemplate();
    // The equipment panels and the equipment icon they copy.
    PanelRegistry::Register<UIEquipProperty>(&UIObject::panel_uiequipproperty);
    PanelRegistry::Register<UIEquipUse>(&UIObject::panel_uiequipuse);
    PanelRegistry::Register<UIEquipSynth>(&UIObject::panel_uiequipsynth);
    PanelRegistry::Register<UIEquipSynthAni>(&UIObject::panel_uiequipsynthani);
    EquipItem::RegisterTemplate();
    // Heroes and cosmetics, and the rows they copy.
    PanelRegistry::Register<UIHeroSkin>(&UIObject::panel_uihero_skin);
    EHeroItem::RegisterTemplate();
    EHeroItem_skin::RegisterTemplate();
    EHeroItem_bloodBar::RegisterTemplate();
    EHeroItem_footprint::RegisterTemplate();
    // Talents, settings and the tutorial skip.
    PanelRegistry::Register<UIDower>(&UIObject::panel_uitalent);
    PanelRegistry::Register<UIUpgradeTalent>(&UIObject::panel_uiupgradetalent);
    PanelRegistry::Register<UISet>(&UIObject::panel_uiset);
    PanelRegistry::Register<UIChangeName>(&UIObject::panel_uichangename);
    PanelRegistry::Register<UISkipTeachLevel>(&UIObject::panel_uiskipteachlevel);
}
