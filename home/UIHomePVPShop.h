#pragma once
// The home shop: a buy tab selling home items for energy balls, one list per kind (monsters,
// facilities, decorations), and an upgrade tab raising monster types' levels. Rows are rebuilt
// on every tab or kind change and each time the panel is shown.
//
// Shown: the buy tab is switched on (without its handler) and its handler run, so the kind
//   toggles show and the list is rebuilt on the buy tab whatever tab it was closed on; then
//   analytics 225 (once per install) and 226 (every time).
// Toggles act only when turned on: Buy shows the facility and decoration toggles and rebuilds;
//   Upgrade turns the monster toggle on, hides the other two and rebuilds; a kind rebuilds.
// RefreshList: the buy tab lists every HomeEditorItemConfig row of the chosen kind (2 with the
//   facility toggle on, else 3 with the decoration toggle on, else 1), locked or not; the
//   upgrade tab every monster row unlocked at the home level.
// Close: hidden; an editor shown under it rebuilds its bars.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Toggle.h"

class VerticalLayoutGroupCustom;

class UIHomePVPShop : public eng::Component {
public:
    static constexpr int kEventShown = 225;
    static constexpr int kEventShownEvery = 226;

    static UIHomePVPShop* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> btClose;
    eng::ObjectPtr<eng::Toggle> toggleBuy, toggleUpgrade, toggleMonster, toggleFacility, toggleGarniture;
    eng::ObjectPtr<VerticalLayoutGroupCustom> layoutVertical;

    void RefreshList();
    void ClearItems();

    void BtCloseCallback();
    void ToggleBuyCallback(bool p_value);
    void ToggleUpgradeCallback(bool p_value);
    void ToggleMonsterCallback(bool p_value);
    void ToggleFacilityCallback(bool p_value);
    void ToggleGarnitureCallback(bool p_value);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void BuildTree();
    void ShowKindToggles(bool show);

    static inline eng::ObjectPtr<UIHomePVPShop> _instance;
};
