/*
 * Builds the shared pieces of a leaderboard row: a fixed-size picture as the frame, plus a
 * first-place mark and a rank label on its left side.
 */
#include "online/rank/RankRow.h"

#include "core/ui/UiWidgets.h"

namespace rank_row {

eng::GameObject* Frame(eng::Transform& parent, const std::string& name, eng::Vector2 pos) {
    using namespace widgets;
    eng::GameObject* row = Rect(parent, name, {kWidth, kHeight}, pos);
    Picture(*row, {0.16f, 0.18f, 0.28f, 1.f});
    return row;
}

eng::GameObject* FirstMark(eng::Transform& row) {
    eng::GameObject* mark = widgets::Rect(row, "ObjOne", {100.f, 100.f}, {-430.f, 0.f});
    widgets::Picture(*mark, {1.f, 0.8f, 0.2f, 1.f}, false, "Image/rank_first");
    // Starts hidden because it has the same position as the rank label.
    mark->SetActive(false);
    return mark;
}

eng::Text* RankText(eng::Transform& row) {
    return widgets::Label(*widgets::Rect(row, "TextRank", {100.f, 60.f}, {-430.f, 0.f}), 36);
}

}  // namespace rank_row
