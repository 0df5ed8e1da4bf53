// The part of an image a fill shows: area and side for each fill method.
#include <gtest/gtest.h>

#ifdef SKARVEL_HAS_WINDOW
#include <cmath>
#include <vector>

#include "engine/render/UiGeometry.h"

namespace {

using eng::FillMethod;
using eng::Vector2;

// Shoelace sum; the modulo closes the outline from the last point to the first, and fabs accepts
// either winding. A strip 0.3 wide and 1 high sums to 0.6, so 0.3. No points give 0.
float Area(const std::vector<Vector2>& p) {
    float a = 0.f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) * 0.5f;
}

// Inside the fan around the first point.
bool Covers(const std::vector<Vector2>& p, const Vector2& q) {
    // Writing the bound as i + 1 < size keeps an empty list from wrapping the unsigned size. The
    // fan is exact only if the first point sees the whole shape: a three-quarter radial fill has a
    // notch, and its centre sees all of it.
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        const auto cross = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
        const float d1 = cross(p[0], p[i], q), d2 = cross(p[i], p[i + 1], q), d3 = cross(p[i + 1], p[0], q);
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        // Mixed signs mean q is outside this triangle. A zero counts for neither side, so a point
        // on an edge is covered, whichever way the triangle winds.
        if (!(neg && pos)) return true;
    }
    return false;
}

struct Case {
    FillMethod method;
    // Read according to the method: 0 is the left for Horizontal but the bottom for Vertical and
    // Radial360.
    int origin;
    bool clockwise;
    float amount;
    // Share of the unit square, equal to the amount in each row. A sweep measured by angle gives
    // this at quarter and half steps but not everywhere: a tenth of a turn from the bottom middle
    // cuts 0.125 * tan 36° = 0.091.
    float area;
    Vector2 filled;  // a point the fill covers
    Vector2 empty;   // a point it leaves out
};

TEST(FillPolygon, AreaAndSideMatchTheFill) {
    // A full fill leaves no point of the square out, so those rows use (2, 2), beyond it, as their
    // empty point.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {FillMethod::Vertical, 0, true, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        {FillMethod::Vertical, 1, true, 0.25f, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        // From the bottom, clockwise: the bottom-left quarter first.
        {FillMethod::Radial360, 0, true, 0.25f, 0.25f, {0.3f, 0.1f}, {0.7f, 0.1f}},
        {FillMethod::Radial360, 0, false, 0.25f, 0.25f, {0.7f, 0.1f}, {0.3f, 0.1f}},
        {FillMethod::Radial360, 2, true, 0.5f, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
        {FillMethod::Radial360, 1, true, 0.75f, 0.75f, {0.2f, 0.5f}, {0.9f, 0.8f}},
        {FillMethod::Radial360, 3, false, 1.f, 1.f, {0.05f, 0.95f}, {2.f, 2.f}},
        // About the bottom edge's middle, clockwise from the left.
        {FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {FillMethod::Radial180, 1, false, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        // About the bottom-left corner, clockwise from the top edge.
        {FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {FillMethod::Radial90, 2, false, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {FillMethod::Radial90, 3, true, 1.f, 1.f, {0.05f, 0.95f}, {2.f, 2.f}},
    };
    // Shared by all cases, so a fill that kept the previous case's points would fail the checks
    // below.
    std::vector<Vector2> poly;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                        << (c.clockwise ? " cw " : " ccw ") << c.amount);
        eng::FillPolygon(c.method, c.origin, c.clockwise, c.amount, poly);
        // Area alone can't tell the sides apart: 0.3 from the left and 0.3 from the right measure
        // the same, hence the two points.
        EXPECT_NEAR(Area(poly), c.area, 1e-4f);
        EXPECT_TRUE(Covers(poly, c.filled));
        EXPECT_FALSE(Covers(poly, c.empty));
        for (const Vector2& p : poly) {
            EXPECT_GE(p.x, 0.f);
            EXPECT_LE(p.x, 1.f);
            EXPECT_GE(p.y, 0.f);
            EXPECT_LE(p.y, 1.f);
        }
    }
}

TEST(FillPolygon, EmptyOrInvalidAmountShowsNothing) {
    // Starts with a point, so a call that returns without clearing the list fails. NAN is tried
    // because it compares false with everything, and a plain amount <= 0 test lets it through.
    std::vector<Vector2> poly{{1.f, 1.f}};
    for (const float amount : {0.f, -1.f, NAN}) {
        eng::FillPolygon(FillMethod::Radial360, 0, true, amount, poly);
        EXPECT_TRUE(poly.empty()) << amount;
    }
}

}  // namespace
#endif
