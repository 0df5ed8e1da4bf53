#pragma once
// A footprint row of the cosmetics panel: owned by its bit of footprintState, selected while
// footprintID is its id; unlocking also selects it. Both icons show the row's icon. Set switches
// on and selects the selected row; a tap selects the row unless it is the selected one.
// Copies come from the template "UI/EHeroItem_footprint".
#include "menus/skins/ECosmeticItem.h"

struct FootprintConfig;

class EHeroItem_footprint : public ECosmeticItem {
public:
    static constexpr const char* kTemplate = "UI/EHeroItem_footprint";

    eng::ObjectPtr<eng::Image> icon_1, icon_2;
    const FootprintConfig* config = nullptr;

    void Set(eng::ToggleGroup* group, const FootprintConfig& p_config, UIHeroSkin& panel);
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
