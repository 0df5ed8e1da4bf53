/*
 * Converts, builds and blends rotations held as glm quaternions. Vectors too short to give a
 * direction lead to identity, and interpolated results are normalised again. Angle measures the
 * gap that RotateTowards divides its step by.
 */
#include "engine/scene/Math.h"

namespace eng::Quat {

Vector3 EulerAngles(const Quaternion& qIn) {
    const Quaternion q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);  // m[col][row]
    // For R = Ry * Rx * Rz: R(1,2) = -sin(x), R(0,2) = cos(x) sin(y), R(2,2) = cos(x) cos(y),
    // R(1,0) = cos(x) sin(z), R(1,1) = cos(x) cos(z).
    const float sx = -m[2][1];
    float x, y, z;
    if (sx > 0.9999f || sx < -0.9999f) {
        // Gimbal lock: fold the whole yaw into y.
        x = (sx > 0 ? 90.f : -90.f) * Mathf::Deg2Rad;
        // Only y and z combined can be recovered here: x = 90, y = 50, z = 20 comes back as y =
        // 30, z = 0, the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    } else {
        x = std::asin(Mathf::Clamp(sx, -1.f, 1.f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        d = std::fmod(d, 360.f);
        if (d < 0.f) d += 360.f;
        // A tiny negative such as -0.000001 plus 360 rounds to exactly 360 in float, outside the
        // range.
        if (d >= 359.9999f) d = 0.f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Vec3::Normalize(forward);
    if (Vec3::SqrMagnitude(f) == 0.f) return identity;
    Vector3 r = glm::cross(up, f);
    if (Vec3::SqrMagnitude(r) < 1e-12f) {
        // Forward parallel to up: pick any perpendicular right.
        r = glm::cross(std::fabs(f.y) < 0.99f ? Vec3::up : Vec3::forward, f);
    }
    r = Vec3::Normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Vec3::Normalize(from), b = Vec3::Normalize(to);
    if (Vec3::SqrMagnitude(a) == 0.f || Vec3::SqrMagnitude(b) == 0.f) return identity;
    const float d = glm::dot(a, b);
    // For opposite vectors 1 + d and the cross product both vanish, so turn half way about a
    // perpendicular axis.
    if (d < -0.999999f) {
        Vector3 axis = glm::cross(Vec3::right, a);
        if (Vec3::SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vec3::up, a);
        return glm::angleAxis(Mathf::PI, Vec3::Normalize(axis));
    }
    const Vector3 axis = glm::cross(a, b);
    // Normalising (1 + cos, sin * axis) yields the half angle: at 90 degrees, (1, axis) becomes
    // 0.707 and 0.707 * axis.
    return glm::normalize(Quaternion(1.f + d, axis.x, axis.y, axis.z));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign is dropped.
    const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return d > 0.999999f ? 0.f : 2.f * std::acos(std::fmin(d, 1.f)) * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.f) return to;
    // 90 degrees apart with a limit of 30 gives t = 1/3.
    return glm::normalize(glm::slerp(from, to, std::fmin(1.f, maxDegrees / angle)));
}

}  // namespace eng::Quat
