#pragma once
// Canvas rects of widgets, for layout rules: what overlaps what, what lies inside what.
#include <algorithm>
#include <array>
#include <ostream>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace test {

struct CanvasBox {
    float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
    bool valid() const { return left < right && bottom < top; }
    bool Overlaps(const CanvasBox& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool Inside(const CanvasBox& o) const {
        return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top;
    }
};

inline std::ostream& operator<<(std::ostream& os, const CanvasBox& b) {
    return os << "[" << b.left << ", " << b.bottom << " .. " << b.right << ", " << b.top << "]";
}

// The box of a widget on its canvas; an empty box when it has none.
inline CanvasBox BoxOf(const eng::GameObject* go) {
    CanvasBox b{1e9f, 1e9f, -1e9f, -1e9f};
    std::array<eng::Vector2, 4> corners;
    const auto* rect = go ? go->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect || !rect->GetCanvasCorners(corners)) return b;
    for (const eng::Vector2& c : corners)
        b = {std::min(b.left, c.x), std::min(b.bottom, c.y), std::max(b.right, c.x), std::max(b.top, c.y)};
    return b;
}

}  // namespace test
