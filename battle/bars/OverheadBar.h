#pragma once
// What the enemy bar and the person bar share: placing a UI widget over a world point and the
// trailing fill.
//
// Placement, each frame: with a target, the target's position plus (0, height, 0) goes through
// the main camera to a screen point and into the UI root's rectangle, and that local point is
// the widget's local position. Without a target (or without a main camera) the widget parks at
// local (0, 3100, 0), unless it already stands at a local y of 3000 or more.
//
// Trail: a fill above its target ratio drops by the frame's scaled time (a full bar drains in
// 1 s); it never rises by itself, and it stands still while the time scale is 0.
#include "engine/scene/Math.h"

namespace eng {
class Transform;
class RectTransform;
class Camera;
class Image;
}  // namespace eng

namespace OverheadBar {

inline constexpr float kParkY = 3100.f;
inline constexpr float kParkedFromY = 3000.f;

// Places `bar` over `target` (null parks it).
void Place(eng::Transform& bar, const eng::Transform* target, float height, const eng::RectTransform* canvasRect,
           const eng::Camera* canvasCamera);
void Park(eng::Transform& bar);
// One frame of the trailing fill toward `targetRatio`.
void Trail(eng::Image* down, float targetRatio);

}  // namespace OverheadBar
