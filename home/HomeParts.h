#pragma once
// The home's object templates: the grid cell "LevelPrefab/EditorBgItem" and one model per home
// item under "LevelPrefab/home/" (primitive shapes with a BaseObject at the root; the names are
// the HomeEditorItemConfig models).
#include <span>
#include <string_view>

void RegisterHomeParts();
// The item models the templates provide.
std::span<const std::string_view> HomeItemModels();
