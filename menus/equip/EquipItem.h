#pragma once
// The equipment icon of the menus: the equipment tab's six slots and its list, the slot
// chooser's offered slots, the synthesis panel's list and slots, and the equipment seller's
// goods (which only call SetEquip). Copies come from the template "UI/EquipItem".
//
// SetEquip(piece): stores the piece; hides tip_upgrade, tip_synth and ban_synth; "lv.{0}"; looks
// up the row; background and frame by colour:
//   1 white/white  2 green/green  3 blue/blue  4 purple/purple  5 purple/gold  6 gold/gold
//   other colours leave both pictures as they were; the icon is "Equip/" + the row's icon.
// tip_replace and selected_synth keep their state. A piece without its row keeps its level
// text, shows no art (no icon) and logs; config() is then empty.
//
// A click (BtCallback), the first case that applies:
//   1. a synthesis pick is still moving to its slot: nothing;
//   2. tip_replace shown (an offered slot of the chooser): the chooser's piece is worn into the
//      slot of this item's piece, the hero takes the weapon its model holds, the chooser closes,
//      the record is saved;
//   3. the synthesis panel is not shown: the details panel opens with this piece (no save);
//   4. the synthesis panel is shown: ban_synth shown only saves; selected_synth shown unpicks;
//      otherwise a shown synthesis slot holding the same piece unpicks, else this one is
//      picked; then the record is saved.
// Start binds the click and hides tip_replace.
#include <optional>
#include <string>

#include "core/config/Configs.h"
#include "core/save/EquipDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class EquipItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/EquipItem";
    static constexpr float kSize = 190.f;

    // ---- sprites by colour grade ----
    std::string sp_bg_white = "Equip/bg_white", sp_fg_white = "Equip/fg_white";
    std::string sp_bg_green = "Equip/bg_green", sp_fg_green = "Equip/fg_green";
    std::string sp_bg_blue = "Equip/bg_blue", sp_fg_blue = "Equip/fg_blue";
    std::string sp_bg_purple = "Equip/bg_purple", sp_fg_purple = "Equip/fg_purple";
    std::string sp_bg_gold = "Equip/bg_gold", sp_fg_gold = "Equip/fg_gold";

    // ---- scene links ----
    eng::ObjectPtr<eng::Image> bg, fg, icon;
    eng::ObjectPtr<eng::Text> lv;
    eng::ObjectPtr<eng::GameObject> tip_upgrade;     // this worn piece can be upgraded now
    eng::ObjectPtr<eng::GameObject> tip_replace;     // an offered slot of the chooser
    eng::ObjectPtr<eng::GameObject> tip_synth;       // three or more copies exist
    eng::ObjectPtr<eng::GameObject> ban_synth;       // cannot be picked for this synthesis
    eng::ObjectPtr<eng::GameObject> selected_synth;  // picked for synthesis
    eng::ObjectPtr<eng::GameObject> bt;

    // ---- the shown piece ----
    const EquipDat& dat() const { return _dat; }
    const std::optional<EquipConfig>& config() const { return _config; }

    void SetEquip(const EquipDat& p_dat);
    void BtCallback();

    void Start() override;

    // Registers the template "UI/EquipItem".
    static void RegisterTemplate();
    // Builds the icon's pictures, texts and marks under `go` (a square of `size`).
    static EquipItem* Build(eng::GameObject& go, float size = kSize);

private:
    EquipDat _dat;
    std::optional<EquipConfig> _config;
};

namespace equip {
// True when the object is linked and shown (its own flag).
inline bool Shown(const eng::ObjectPtr<eng::GameObject>& go) { return go && go->activeSelf(); }
inline void SetShown(const eng::ObjectPtr<eng::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
}  // namespace equip
