#pragma once
// A blood-bar row of the cosmetics panel: owned by its bit of bloodBarState, selected while
// bloodBarID is its id; unlocking also selects it. Set switches on and selects the selected row;
// a tap selects the row unless it is the selected one. Icons: background and front.
// Copies come from the template "UI/EHeroItem_bloodBar".
#include <string>
#include <string_view>
#include <utility>

#include "menus/skins/ECosmeticConfigItem.h"

struct BloodBarConfig;

class EHeroItem_bloodBar : public ECosmeticConfigItem<EHeroItem_bloodBar, BloodBarConfig> {
public:
    static constexpr const char* kTemplate = "UI/EHeroItem_bloodBar";
    static constexpr const char* kName = "EHeroItem_bloodBar";

    static bool Had(int id);
    static bool Worn(int id);
    static void UnlockId(int id);
    static void SelectOn(UIHeroSkin& panel, const BloodBarConfig& row);
    static std::pair<const std::string_view*, const std::string_view*> Icons(const BloodBarConfig& row);
};
