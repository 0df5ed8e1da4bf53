#pragma once
// The two-button dialog that the ranked quit and star-protection panels share: a shade that
// catches taps, a box with a title and a message, and a confirm and a close button.
#include <string>

#include "engine/scene/GameObject.h"

namespace pvp_dialog {

struct Buttons {
    eng::GameObject* confirm = nullptr;
    eng::GameObject* close = nullptr;
};

Buttons Build(eng::Transform& panel, int titleWord, int textWord, const std::string& confirmName, int confirmWord,
              int closeWord);

}  // namespace pvp_dialog
