#pragma once
// The on-screen stick. Its own rect is the touch area; `background` (a child) is the stick's
// ring and `handle` (a child of the ring) its knob. A press in the area brings the ring under the
// finger; dragging moves the knob up to the ring's radius (handleRange x half the ring's width)
// and sets the direction (length 0..1); lifting the finger puts the ring back at its rest
// position and the direction to zero. On desktop, W, A, S, D and the arrow keys give the same
// direction while no finger holds the stick.
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Joystick : public UIBehaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler {
public:
    ObjectPtr<RectTransform> background;
    ObjectPtr<RectTransform> handle;
    float handleRange = 1.f;

    // x right, y up; zero while the stick is hidden or disabled.
    Vector2 direction() const;
    // The direction on the ground plane: (x, 0, y).
    Vector3 direction3D() const {
        const Vector2 d = direction();
        return {d.x, 0.f, d.y};
    }
    // True while the ring is away from its rest position (a finger holds the stick elsewhere).
    bool show() const;
    // A finger holds the stick.
    bool pressed() const { return pressed_; }
    // Lets go as if the finger were lifted; the finger must press again to steer.
    void ForceRelease();
    // The ring's rest position (its local position): where the ring is when first needed,
    // unless set.
    const Vector2& restPosition() const;
    void set_restPosition(const Vector2& p);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void Start() override { restPosition(); }
    void OnDisable() override { ForceRelease(); }

private:
    void MoveHandle(const Vector2& screenPoint);
    void SetLocalXY(RectTransform& rt, const Vector2& p);
    mutable Vector2 rest_{0.f};
    mutable bool restKnown_ = false;
    Vector2 touchDirection_{0.f};
    bool pressed_ = false;
};

}  // namespace eng
