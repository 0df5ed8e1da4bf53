/*
 * Converts points between world space and screen pixels by way of a camera-space vector: the
 * transform's position and rotation take a point into or out of it, and the field of view or
 * orthographic size relates its x and y to the -1..1 device range. Enabling a camera adds it to
 * the UIRegistry list that main and allCameras read, and disabling removes it.
 */
#include "engine/ui/Camera.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRegistry.h"

namespace eng {
namespace {
// Keeps a projection finite for a point in the camera plane.
float SafeDepth(float z) {
    constexpr float kMin = 1e-6f;
    if (std::fabs(z) >= kMin) return z;
    return z < 0.f ? -kMin : kMin;
}
}  // namespace

float Camera::aspect() const {
    if (aspect_ > 0.f) return aspect_;
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

void Camera::set_aspect(float a) {
    // The negated comparison also refuses NaN. Zero is refused because a stored 0 means following
    // the screen, which ResetAspect restores.
    if (!(a > 0.f) || !std::isfinite(a)) {
        Log::Error("Camera '", name(), "': aspect must be a positive number, got ", a);
        return;
    }
    aspect_ = a;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 v = glm::inverse(t.rotation()) * (world - t.position());
    Vector2 ndc;
    if (orthographic) {
        ndc = {v.x / (orthographicSize * aspect()), v.y / orthographicSize};
    } else {
        const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        const float z = SafeDepth(v.z);
        ndc = {v.x / (z * tanHalf * aspect()), v.y / (z * tanHalf)};
    }
    // Device -1..1 becomes 0..size in pixels: an orthographic camera of size 5 puts v.y = 2.5 at
    // device 0.5, which is pixel 750 of a 1000-pixel height. The returned z is the true depth, not
    // the one SafeDepth adjusted, so a point behind the camera keeps its negative sign.
    return {(ndc.x + 1.f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndc.y + 1.f) * 0.5f * static_cast<float>(pixelHeight()), v.z};
}

Vector2 Camera::ScreenToNdc(const Vector2& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()) * 2.f - 1.f,
            screen.y / static_cast<float>(pixelHeight()) * 2.f - 1.f};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector2 ndc = ScreenToNdc(Vector2(screen));
    Vector3 v;
    if (orthographic) {
        v = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, screen.z};
    } else {
        const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // The visible half-height grows with depth, so x and y scale with screen.z; at z = 0 every
        // pixel gives the camera's own position.
        v = {ndc.x * tanHalf * aspect() * screen.z, ndc.y * tanHalf * screen.z, screen.z};
    }
    const Transform& t = transform();
    return t.position() + t.rotation() * v;
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    Ray r;
    r.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) {
        // Orthographic rays are parallel and differ only in origin.
        r.direction = transform().forward();
    } else {
        const Vector2 ndc = ScreenToNdc(screen);
        const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // The direction goes through the pixel's point at depth 1, then is normalised so that
        // GetPoint takes world distances, counted from the near plane.
        r.direction = Vec3::Normalize(transform().rotation() * Vector3(ndc.x * tanHalf * aspect(), ndc.y * tanHalf, 1.f));
    }
    return r;
}

Camera* Camera::main() {
    UIRegistry* reg = UIRegistry::Find();
    if (!reg) return nullptr;
    for (Camera* c : reg->cameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return UIRegistry::Get().cameras(); }

void Camera::OnEnable() { UIRegistry::Get().AddCamera(this); }

void Camera::OnDisable() {
    if (UIRegistry* reg = UIRegistry::Find()) reg->RemoveCamera(this);
}

}  // namespace eng
