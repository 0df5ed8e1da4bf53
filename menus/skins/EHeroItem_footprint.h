#pragma once
// A footprint row of the cosmetics panel: owned by its bit of footprintState, selected while
// footprintID is its id; unlocking also selects it. Both icons show the row's icon. Set switches
// on and selects the selected row; a tap selects the row unless it is the selected one.
// Copies come from the template "UI/EHeroItem_footprint".
#include <string>
#include <string_view>
#include <utility>

#include "menus/skins/ECosmeticConfigItem.h"

struct FootprintConfig;

class EHeroItem_footprint : public ECosmeticConfigItem<EHeroItem_footprint, FootprintConfig> {
public:
    static constexpr const char* kTemplate = "UI/EHeroItem_footprint";
    static constexpr const char* kName = "EHeroItem_footprint";

    static bool Had(int id);
    static bool Worn(int id);
    static void UnlockId(int id);
    static void SelectOn(UIHeroSkin& panel, const FootprintConfig& row);
    static std::pair<const std::string_view*, const std::string_view*> Icons(const FootprintConfig& row);
};
