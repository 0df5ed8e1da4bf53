#pragma once
// One row of the hero panel. Set puts the toggle in the panel's group, shows the diamond mark
// for currency 1, the icon "Goods/" + icon and the price in general number format; the row of
// the selected hero is switched on and shown.
// RefreshState: btSelected on the panel's heroIdCache, else btBuy on a hero not owned; a
// negative price hides btBuy, shows btcomingSoon and disables the toggle. An owned hero that is
// not heroIdCache shows no button: a tap on the row selects it.
// BtSelectCallback (and the toggle switching on): nothing on a coming-soon row; else shows the
// hero unless it is already roleID.
// BtBuyCallback (currency 1): the price truncated toward zero; a lack of diamonds shows its
// prompt and stops; else diamonds - price, UnlockHero (the new-hero popup), the toggle on, the
// hero shown (now owned, so it is the panel's heroIdCache), the row refreshed and saved.
// Copies come from the template "UI/EHeroItem".
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

struct RoleConfig;
class UIHero;

class EHeroItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/EHeroItem";

    eng::ObjectPtr<eng::Toggle> selfToggle;
    eng::ObjectPtr<eng::Image> icon;
    eng::ObjectPtr<eng::GameObject> btSelect, btSelected, btBuy, btcomingSoon;
    eng::ObjectPtr<eng::Text> textPrice;
    eng::ObjectPtr<eng::GameObject> objDiamond;
    const RoleConfig* config = nullptr;
    eng::ObjectPtr<UIHero> uiHero;

    // The whole price in diamonds: the configured price truncated toward zero.
    static int WholePrice(const RoleConfig& config);

    void Set(eng::ToggleGroup* group, const RoleConfig& p_config, UIHero& panel);
    void RefreshState();
    void BtSelectCallback();
    void BtSelectedCallback() {}
    void BtBuyCallback();
    void BtToggleCallback(bool on);

    void Start() override;

    static void RegisterTemplate();
};
