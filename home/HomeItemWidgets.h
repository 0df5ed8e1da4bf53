#pragma once
// Pieces shared by the rows that show one home item type (the editor's bar entries, the shop's
// buy and upgrade rows): the row of star pictures and the level text.
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Text.h"

namespace home_widgets {

constexpr int kMaxStars = 3;
// The kind labels of the editor's bars and the shop's kind toggles.
constexpr int kWordMonsters = 3157;
constexpr int kWordFacilities = 3158;
constexpr int kWordDecorations = 3159;

// A row of kMaxStars star pictures under `parent`, centred at `pos`.
eng::GameObject* StarRow(eng::Transform& parent, eng::Vector2 pos, float starSize);
// Child i of the row shown when i < star.
void ShowStars(eng::GameObject* starParent, int star);
// "lv." + lv, coloured by the level.
void SetLevelText(eng::Text* text, int lv);

}  // namespace home_widgets
