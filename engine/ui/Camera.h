#pragma once
// A camera on a GameObject: its Transform gives the position and the view direction (forward is
// +Z, up is +Y). It maps world points to screen points and back for the whole screen
// (Screen::width() x Screen::height(), origin bottom-left, y up).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

struct Ray {
    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    float fieldOfView = 60.f;   // vertical, in degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view height in world units (orthographic)

    // Width over height; follows the screen unless set.
    float aspect() const;
    void set_aspect(float a);
    void ResetAspect() { aspect_ = 0.f; }
    int pixelWidth() const;
    int pixelHeight() const;

    // x, y in screen pixels; z is the distance in front of the camera along its forward axis
    // (negative for a point behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The inverse: z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ScreenPointToRay(const Vector3& screen) const { return ScreenPointToRay(Vector2(screen)); }

    // The first enabled camera tagged "MainCamera", in the order cameras were enabled; null if none.
    static Camera* main();
    // Enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Normalised device point (-1..1 on each axis) of a screen point.
    Vector2 ScreenToNdc(const Vector2& screen) const;
    float aspect_ = 0.f;  // 0: the screen's
};

}  // namespace eng
