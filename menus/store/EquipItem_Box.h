#pragma once
// The sprite-drawn equipment tile of the box-opening grid (also used by the synthesis
// animation). SetEquip(id) shows a piece framed by its colour; SetEquip(-1) clears the tile
// and shows the blue glow of an empty slot. Each time the tile is shown (its object activated)
// it starts empty: every effect hidden and the three pictures off.
//
// Colour -> background, frame, effect:
//   1 white, white, none     2 green, green, green     3 blue, blue, blue
//   4 purple, purple, purple 5 purple, gold, purple    6 gold, gold, gold
//   any other colour leaves the pictures as they were and shows no colour effect.
// The icon is "Equip/" + the row's icon. Copies come from the template "UI/EquipItem_Box".
#include <optional>
#include <string>

#include "core/config/Configs.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

class EquipItem_Box : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/EquipItem_Box";

    // ---- tile pictures and effects ----
    eng::ObjectPtr<eng::Image> bg, fg, icon;
    eng::ObjectPtr<eng::GameObject> effect_bg, effect_green, effect_blue, effect_purple, effect_gold;
    std::string sp_bg_white = "Box/bg_white", sp_fg_white = "Box/fg_white";
    std::string sp_bg_green = "Box/bg_green", sp_fg_green = "Box/fg_green";
    std::string sp_bg_blue = "Box/bg_blue", sp_fg_blue = "Box/fg_blue";
    std::string sp_bg_purple = "Box/bg_purple", sp_fg_purple = "Box/fg_purple";
    std::string sp_bg_gold = "Box/bg_gold", sp_fg_gold = "Box/fg_gold";

    int tempId = 0;                        // the slot a moving tile is bound for
    std::optional<EquipConfig> config;     // the row last shown

    // An equipment id, or -1 to clear. An id without a row is logged and changes nothing.
    void SetEquip(int p_equipId);

    void OnEnable() override;

    // Registers the template "UI/EquipItem_Box" (a tile of the given size).
    static void RegisterTemplate();
    // Builds the tile's pictures and effects under `go` and returns its component.
    static EquipItem_Box* Build(eng::GameObject& go, float size);

private:
    void HideEffects();
    void SetPictures(bool on);
};
