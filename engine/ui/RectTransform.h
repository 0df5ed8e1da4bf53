#pragma once
// The rectangle of a UI element, as a component beside the GameObject's Transform. The
// hierarchy and the sibling order come from the Transform (later siblings are drawn on top);
// local position, scale and rotation are the Transform's too (UI elements rotate about Z).
//
// Conventions:
// - x to the right, y up, in canvas units (reference pixels of the root canvas).
// - A rect's own local space has its origin at its pivot; rect() is in that space.
// - Canvas space is the local space of the root canvas: origin at the centre of the
//   reference-resolution rectangle.
// - anchoredPosition is the pivot's offset from the anchor reference point (the anchors placed
//   in the parent's rect, blended by the pivot when the anchors are apart). It is stored as the
//   Transform's local position, so moving the Transform moves the anchored position. Changing a
//   rect's size, anchors or pivot keeps its own anchored position and its children's.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

class Camera;
class Canvas;
class Graphic;
class LayoutController;
class RectMask2D;

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    Rect() = default;
    Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Min edges inside, max edges outside, so rects that share an edge never both hold a point.
    bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

// A 2-D affine map: p -> ax * p.x + ay * p.y + t.
struct Affine2 {
    Vector2 ax{1.f, 0.f};
    Vector2 ay{0.f, 1.f};
    Vector2 t{0.f, 0.f};

    Vector2 Apply(const Vector2& p) const { return ax * p.x + ay * p.y + t; }
    Vector2 ApplyVector(const Vector2& v) const { return ax * v.x + ay * v.y; }
    // This map after b.
    Affine2 operator*(const Affine2& b) const { return {ApplyVector(b.ax), ApplyVector(b.ay), Apply(b.t)}; }
    // False (and `out` untouched) for a map that flattens the plane (zero scale, edge-on turn).
    bool Invert(Affine2& out) const;
    // A Transform's local map, projected onto the canvas plane.
    static Affine2 Local(const Transform& t);
};

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Component {
public:
    RectTransform() = default;
    // A copy (object cloning) keeps the rect; the copied object's components register anew.
    RectTransform(const RectTransform& o)
        : Component(o), anchorMin_(o.anchorMin_), anchorMax_(o.anchorMax_), pivot_(o.pivot_), sizeDelta_(o.sizeDelta_) {}
    RectTransform& operator=(const RectTransform&) = delete;

    // The RectTransform of an object, added when it has none.
    static RectTransform& Of(GameObject& go);

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void set_anchorMin(const Vector2& v);
    void set_anchorMax(const Vector2& v);
    void set_pivot(const Vector2& v);
    void set_sizeDelta(const Vector2& v);
    Vector2 anchoredPosition() const;
    void set_anchoredPosition(const Vector2& p);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1.f) - pivot_); }
    void set_offsetMin(const Vector2& v);
    void set_offsetMax(const Vector2& v);
    // Anchors, size and anchored position in one change (used by layout groups).
    void SetLayout(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& sizeDelta,
                   const Vector2& anchoredPosition);

    // The rectangle in its own local space (origin at the pivot).
    Rect rect() const;
    // Makes the rect `size` wide or high, whatever the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<Vector3, 4>& out) const;
    // The outermost canvas above (or on) this object, or null.
    Canvas* rootCanvas() const;
    // The map from this rect's local space to canvas space; false when not under a canvas.
    bool GetCanvasMatrix(Affine2& out) const;
    // The same under a root canvas the caller has already found.
    void GetCanvasMatrix(Affine2& out, const Canvas& root) const;
    // Corners in canvas space, in the order of GetWorldCorners; false when not under a canvas.
    bool GetCanvasCorners(std::array<Vector2, 4>& out) const;

    // For walkers that carry a parent's rect down the tree.
    Rect RectIn(const Rect& parentRect) const;
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    Vector2 AnchoredPositionIn(const Rect& parentRect) const;
    // SetLayout with the parent's rect already known.
    void SetLayoutIn(const Rect& parentRect, const Vector2& anchorMin, const Vector2& anchorMax,
                     const Vector2& sizeDelta, const Vector2& anchoredPosition);
    // The parent's rect, or an empty rect at the origin when the parent is no UI element.
    Rect parentRect() const;

    // What the UI components on this object are, kept by them as they are enabled and disabled
    // (so the per-frame walks over the tree need no type tests).
    bool isRaycastTarget() const { return raycastTargets_ > 0; }
    bool isMask() const { return masks_ > 0; }
    const std::vector<LayoutController*>& layoutControllers() const { return layoutControllers_; }

    // Frame of the last automatic layout pass over this rect (see UIRegistry).
    int64_t layoutStamp = -1;

private:
    friend class Graphic;
    friend class RectMask2D;
    friend class LayoutController;

    template <class F>
    void Modify(const Rect& parentRect, F&& change);
    static void ParentRectChanged(Transform& t, const Rect& oldRect, const Rect& newRect);
    void SetLocalXY(const Vector2& p);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    int raycastTargets_ = 0;
    int masks_ = 0;
    std::vector<LayoutController*> layoutControllers_;
};

// A new UI object (with a RectTransform) under `parent`.
GameObject* CreateUIObject(std::string name, Transform* parent, bool active = true);

class RectTransformUtility {
public:
    // Every canvas is laid over the screen, so the camera arguments are accepted for callers
    // that keep one with their canvas and change nothing in the mapping.
    //
    // The screen point as a point of the rect's local space (origin at its pivot); false when
    // the rect is under no canvas or is flattened.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera = nullptr);
    // Through the camera to a screen point; without a camera the point's x and y.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    // The screen point under the centre of the rect; false when it is under no canvas.
    static bool RectCenterToScreenPoint(const RectTransform& rect, Vector2& screenPoint);
};

}  // namespace eng
