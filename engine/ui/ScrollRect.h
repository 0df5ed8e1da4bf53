#pragma once
// A scroll view: dragging moves `content` inside `viewport` (its own rect when none is set) on
// the enabled axes. Elastic views let the content be pulled past its edges and spring back;
// clamped ones stop at the edges. A released drag keeps gliding and slows down (inertia).
// Motion runs on unscaled time, so views scroll while the game is paused.
//
// Children that take drags themselves can pass them on through OnBeginDrag, OnDrag and
// OnEndDrag. The content is expected to be a direct child of the viewport.
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ObjectPtr<RectTransform> content;
    ObjectPtr<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1.f;    // canvas units per wheel step
    // The normalised position, whenever the content moves.
    UIEvent<Vector2> onValueChanged;

    const Vector2& velocity() const { return velocity_; }
    void set_velocity(const Vector2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2(0.f); }
    bool dragging() const { return dragging_; }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void set_normalizedPosition(const Vector2& p);
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void set_horizontalNormalizedPosition(float v) { SetNormalizedOnAxis(0, v); }
    void set_verticalNormalizedPosition(float v) { SetNormalizedOnAxis(1, v); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void LateUpdate() override;
    void OnDisable() override;

    // The content's bounds and the view's rect, both in the view's local space; false when the
    // view or the content is missing or under no canvas.
    bool GetBounds(Rect& view, Rect& contentBounds) const;

private:
    RectTransform& ViewRect() const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float v);
    bool PointerInView(const PointerEventData& e, Vector2& local) const;

    Vector2 velocity_{0.f};
    Vector2 pointerStartLocal_{0.f};
    Vector2 contentStart_{0.f};
    Vector2 prevPosition_{0.f};
    bool hasPrev_ = false;
    bool dragging_ = false;
};

}  // namespace eng
