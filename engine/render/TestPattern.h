#pragma once
// A tiny built-in scene for checking the window: a camera, one box collider in view and a
// canvas with one magenta image at a known rect and a label. The window test reads its
// screenshot and looks for the image where its rect says.
#include "engine/scene/Math.h"

namespace eng {

class Engine;

inline constexpr const char* kTestPatternScene = "test-pattern";
// The marker image, in canvas space of a 1080 x 1920 canvas (origin at the centre, y up).
inline constexpr float kTestMarkerX = -440.f;  // left edge
inline constexpr float kTestMarkerY = 560.f;   // bottom edge
inline constexpr float kTestMarkerW = 300.f;
inline constexpr float kTestMarkerH = 300.f;
inline constexpr unsigned char kTestMarkerRgb[3] = {255, 0, 255};

void RegisterTestPatternScene(Engine& engine);

}  // namespace eng
