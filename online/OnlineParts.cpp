#include "online/OnlineParts.h"

#include "core/ui/PanelRegistry.h"
#include "online/UINewVersion.h"
#include "online/account/UILogin.h"
#include "online/account/UILogo.h"
#include "online/account/UIRegister.h"
#include "online/pvp/UIPVPSettlement.h"
#include "online/pvp/UIPvpMatching.h"

void RegisterOnlineParts() {
    PanelRegistry::Register<UINewVersion>(&UIObject::panel_uinewversion);
    PanelRegistry::Register<UILogo>(&UIObject::panel_uilogo);
    // The logo's tap logs in through the login panel while it is still hidden: its widgets are
    // built with the panel object, not when it is first shown.
    PanelRegistry::Register(&UIObject::panel_uilogin,
                            [](eng::GameObject& panel) { panel.AddComponent<UILogin>()->BuildWidgets(); });
    PanelRegistry::Register<UIRegister>(&UIObject::panel_uiregister);
    PanelRegistry::Register<UIPvpMatching>(&UIObject::panel_uimatching);
    PanelRegistry::Register<UIPVPSettlement>(&UIObject::panel_uipvpsettlement);
}
