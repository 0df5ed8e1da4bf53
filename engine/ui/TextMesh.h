#pragma once
// A text standing in the 3D world (labels over the ground, not UI): the text, its colour, the
// height of a line in world units and where the text sits on its object's position. It always
// faces the camera. Headless it holds state only; the window draws it over the 3D view and
// under the UI, where the main camera sees its object's position. Hidden with its object or
// when disabled; an empty text draws nothing.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

enum class TextAnchor3D { MiddleCenter, LowerCenter, UpperCenter };

class TextMesh : public Component {
public:
    std::string text;
    Vector4 color{1.f};
    float lineHeight = 0.5f;  // world units
    TextAnchor3D anchor = TextAnchor3D::MiddleCenter;
};

}  // namespace eng
