/*
 * Turns a world point into a position on the canvas for both kinds of overhead bar, and drains
 * their trailing fills. It keeps no state, so callers pass everything in each frame, and Place
 * parks the bar whenever the conversion cannot be made.
 */
#include "battle/bars/OverheadBar.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace OverheadBar {

void Park(eng::Transform& bar) {
    if (bar.localPosition().y >= kParkedFromY) return;
    bar.set_localPosition(eng::Vector3(0.f, kParkY, 0.f));
}

void Place(eng::Transform& bar, const eng::Transform* target, float height, const eng::RectTransform* canvasRect,
           const eng::Camera* canvasCamera) {
    const eng::Camera* main = eng::Camera::main();
    if (!target || !main || !canvasRect) {
        Park(bar);
        return;
    }
    const eng::Vector3 world = target->position() + eng::Vector3(0.f, height, 0.f);
    const eng::Vector2 screen = eng::RectTransformUtility::WorldToScreenPoint(main, world);
    eng::Vector2 local(0.f);
    if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, screen, canvasCamera, local)) {
        Park(bar);
        return;
    }
    bar.set_localPosition(eng::Vector3(local.x, local.y, 0.f));
}

void Trail(eng::Image* down, float targetRatio) {
    if (!down) return;
    const float fill = down->fillAmount();
    if (!(fill > targetRatio)) return;
    // With a fill of 0.80, a target of 0.50 and a frame of 0.02 s the result is 0.78. From 0.51 it
    // would be 0.49, so it stops at 0.50.
    const float next = fill - eng::Time::deltaTime();
    down->set_fillAmount(next < targetRatio ? targetRatio : next);
}

}  // namespace OverheadBar
