#pragma once
// The parts both leaderboard rows share: the row's frame (a picture of the row's size), the first-place mark and the rank number on the left.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Text.h"

namespace rank_row {

constexpr float kWidth = 1000.f, kHeight = 130.f;

eng::GameObject* Frame(eng::Transform& parent, const std::string& name, eng::Vector2 pos);
eng::GameObject* FirstMark(eng::Transform& row);
eng::Text* RankText(eng::Transform& row);

}  // namespace rank_row
