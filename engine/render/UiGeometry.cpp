/*
 * Builds the polygon that a fill leaves visible on a unit square. Horizontal and vertical fills
 * become a strip straight away and return early. Radial fills first reduce to a pivot, a start
 * angle and a full sweep; then one shared path emits the pivot, the edge point at the start, the
 * corners passed and the edge point at the end.
 */
#include "engine/render/UiGeometry.h"

#include <algorithm>
#include <utility>
#include <array>
#include <cmath>

namespace eng {
namespace {

constexpr float kTwoPi = 2.f * Mathf::PI;
constexpr float kHalfPi = 0.5f * Mathf::PI;

// Where a ray from `p` (inside or on the unit square) along `angle` leaves the square.
Vector2 Boundary(const Vector2& p, float angle) {
    const Vector2 d(std::cos(angle), std::sin(angle));
    // Exit distances within the unit square are at most about 1.42, so 4 is beyond them. A
    // direction component near zero is skipped to avoid dividing by it.
    float t = 4.f;
    if (d.x > 1e-6f) t = std::min(t, (1.f - p.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -p.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.f - p.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -p.y / d.y);
    const Vector2 q = p + d * t;
    return {Mathf::Clamp01(q.x), Mathf::Clamp01(q.y)};
}

float Wrap(float a) {
    // fmod keeps the sign of its input, so a negative remainder is shifted up by one turn.
    a = std::fmod(a, kTwoPi);
    return a < 0.f ? a + kTwoPi : a;
}

}  // namespace

void FillPolygon(FillMethod method, int origin, bool clockwise, float amount, std::vector<Vector2>& out) {
    out.clear();
    amount = std::isfinite(amount) ? Mathf::Clamp01(amount) : 0.f;
    if (amount <= 0.f) return;
    // The mask keeps the table index within 0..3 for any origin, negative ones included.
    const int o = origin & 3;
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        const bool fromFar = (origin & 1) != 0;  // right, or top
        const float lo = fromFar ? 1.f - amount : 0.f;
        const float hi = fromFar ? 1.f : amount;
        if (method == FillMethod::Horizontal)
            out.insert(out.end(), {{lo, 0.f}, {hi, 0.f}, {hi, 1.f}, {lo, 1.f}});
        else
            out.insert(out.end(), {{0.f, lo}, {1.f, lo}, {1.f, hi}, {0.f, hi}});
        return;
    }

    Vector2 pivot(0.5f);
    float start = 0.f;
    float total = kTwoPi;
    if (method == FillMethod::Radial360) {
        constexpr std::array<float, 4> kStart{-kHalfPi, 0.f, kHalfPi, Mathf::PI};
        start = kStart[static_cast<size_t>(o)];
    } else if (method == FillMethod::Radial180) {
        constexpr std::array<Vector2, 4> kPivot{Vector2(0.5f, 0.f), Vector2(0.f, 0.5f), Vector2(0.5f, 1.f),
                                                Vector2(1.f, 0.5f)};
        constexpr std::array<float, 4> kInward{kHalfPi, 0.f, -kHalfPi, Mathf::PI};
        pivot = kPivot[static_cast<size_t>(o)];
        // Origin 0 clockwise starts at PI, along the bottom edge to the left, and sweeps over the
        // top to 0.
        start = kInward[static_cast<size_t>(o)] + (clockwise ? kHalfPi : -kHalfPi);
        total = Mathf::PI;
    } else {
        constexpr std::array<Vector2, 4> kPivot{Vector2(0.f, 0.f), Vector2(0.f, 1.f), Vector2(1.f, 1.f),
                                                Vector2(1.f, 0.f)};
        constexpr std::array<float, 4> kLow{0.f, -kHalfPi, Mathf::PI, kHalfPi};
        pivot = kPivot[static_cast<size_t>(o)];
        start = kLow[static_cast<size_t>(o)] + (clockwise ? kHalfPi : 0.f);
        total = kHalfPi;
    }
    const float sign = clockwise ? -1.f : 1.f;
    const float sweep = amount * total;

    out.push_back(pivot);
    out.push_back(Boundary(pivot, start));
    // Corners passed by the sweep, in sweep order.
    std::array<std::pair<float, Vector2>, 4> corners{};
    size_t n = 0;
    for (const Vector2 c : {Vector2(0.f, 0.f), Vector2(1.f, 0.f), Vector2(1.f, 1.f), Vector2(0.f, 1.f)}) {
        const Vector2 d = c - pivot;
        // For Radial90 the pivot is itself a corner and has no direction.
        if (glm::dot(d, d) < 1e-12f) continue;
        // Angle from the start, measured along the sweep. Radial360, origin 0, counterclockwise,
        // amount 0.5: the right-hand corners lie at PI/4 and 3PI/4, inside the sweep of PI, so
        // both are added.
        float r = Wrap(sign * (std::atan2(d.y, d.x) - start));
        if (r < 1e-5f) r = kTwoPi;  // the corner the sweep starts on is already in
        // A corner right at the end is left out, since the closing Boundary point adds it.
        if (r < sweep - 1e-5f) corners[n++] = {r, c};
    }
    for (size_t i = 1; i < n; ++i)  // at most four: insertion sort
        for (size_t j = i; j > 0 && corners[j].first < corners[j - 1].first; --j) std::swap(corners[j], corners[j - 1]);
    for (size_t i = 0; i < n; ++i) out.push_back(corners[i].second);
    out.push_back(Boundary(pivot, start + sign * sweep));
}

}  // namespace eng
