/*
 * Builds and updates the star row and level text of item rows; StarRow creates the pictures once
 * and ShowStars only switches them.
 */
#include "home/HomeItemWidgets.h"

#include <string>

#include "core/app/Global.h"
#include "core/ui/UiWidgets.h"

namespace home_widgets {

// With starSize 40 the stars sit at x -40, 0 and 40, each 36 wide, leaving gaps of 4.
eng::GameObject* StarRow(eng::Transform& parent, eng::Vector2 pos, float starSize) {
    using namespace widgets;
    eng::GameObject* row = Rect(parent, "starParent", {starSize * kMaxStars, starSize}, pos);
    for (int i = 0; i < kMaxStars; ++i)
        Picture(*Rect(row->transform(), "star" + std::to_string(i), {starSize * 0.9f, starSize * 0.9f},
                      {(static_cast<float>(i) - (kMaxStars - 1) / 2.f) * starSize, 0.f}),
                {1.f, 0.85f, 0.2f, 1.f}, false, "Image/star");
    return row;
}

// A star of 2 shows children 0 and 1; 0 or less hides all.
void ShowStars(eng::GameObject* starParent, int star) {
    if (!starParent) return;
    eng::Transform& t = starParent->transform();
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(i < star);
}

void SetLevelText(eng::Text* text, int lv) {
    if (!text) return;
    text->set_text("lv." + std::to_string(lv));
    Global::HomeLvTextColor(*text, lv);
}

}  // namespace home_widgets
