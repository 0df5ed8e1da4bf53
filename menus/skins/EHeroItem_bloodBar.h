#pragma once
// A blood-bar row of the cosmetics panel: owned by its bit of bloodBarState, selected while
// bloodBarID is its id; unlocking also selects it. Set switches on and selects the selected row;
// a tap selects the row unless it is the selected one.
// Copies come from the template "UI/EHeroItem_bloodBar".
#include "menus/skins/ECosmeticItem.h"

struct BloodBarConfig;

class EHeroItem_bloodBar : public ECosmeticItem {
public:
    static constexpr const char* kTemplate = "UI/EHeroItem_bloodBar";

    eng::ObjectPtr<eng::Image> icon_bg, icon_fg;
    const BloodBarConfig* config = nullptr;

    void Set(eng::ToggleGroup* group, const BloodBarConfig& p_config, UIHeroSkin& panel);
    void BtSelectCallback() override;
    bool Owned() const override;
    bool Selected() const override;

    static void RegisterTemplate();

protected:
    int currency() const override;
    int price() const override;
    void Unlock() override;
    void Select() override;
};
