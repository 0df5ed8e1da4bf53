/*
 * Turns a touch, or the keyboard when nothing is pressed, into one direction vector and moves the
 * ring and knob to match. OnPointerDown brings the ring to the finger, and MoveHandle then
 * measures the finger from the ring, on the press and while dragging; ForceRelease undoes both.
 * The rest position is captured lazily and must be known before the ring first moves.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"

namespace eng {

const Vector2& Joystick::restPosition() const {
    const RectTransform* bg = background.get();
    if (!restKnown_ && bg) {
        const Vector3& p = bg->transform().localPosition();
        rest_ = {p.x, p.y};
        restKnown_ = true;
    }
    return rest_;
}

void Joystick::set_restPosition(const Vector2& p) {
    rest_ = p;
    restKnown_ = true;
    RectTransform* bg = background.get();
    // While pressed only the stored value changes; ForceRelease moves the ring there.
    if (!pressed_ && bg) SetLocalXY(*bg, rest_);
}

void Joystick::SetLocalXY(RectTransform& rt, const Vector2& p) {
    const Vector3& lp = rt.transform().localPosition();
    rt.transform().set_localPosition({p.x, p.y, lp.z});
}

Vector2 Joystick::direction() const {
    if (!isActiveAndEnabled()) return Vector2(0.f);
    if (pressed_) return touchDirection_;
    const float x = static_cast<float>((Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::RightArrow)) -
                                       (Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::LeftArrow)));
    const float y = static_cast<float>((Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow)) -
                                       (Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow)));
    const Vector2 d(x, y);
    // W and D together give (1, 1), scaled to about (0.71, 0.71) so diagonals are no stronger.
    // Opposite keys cancel to zero, which has no length for normalize to divide by.
    return d == Vector2(0.f) ? d : glm::normalize(d);
}

bool Joystick::show() const {
    const RectTransform* bg = background.get();
    if (!bg) return false;
    const Vector3& p = bg->transform().localPosition();
    const Vector2 off = Vector2(p.x, p.y) - restPosition();
    return glm::dot(off, off) > 0.25f;  // more than half a unit away
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // Called for its side effect: if Start has not run, the rest position is recorded before the
    // ring leaves it.
    restPosition();
    pressed_ = true;
    Vector2 local;
    RectTransform* bg = background.get();
    if (bg && RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), e.position, nullptr, local))
        SetLocalXY(*bg, local);
    MoveHandle(e.position);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Joystick::OnDrag(PointerEventData& e) {
    if (pressed_ && e.button == PointerButton::Left) MoveHandle(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.button == PointerButton::Left) ForceRelease();
}

void Joystick::MoveHandle(const Vector2& screenPoint) {
    RectTransform* bg = background.get();
    Vector2 local;
    if (!bg || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*bg, screenPoint, nullptr, local)) {
        touchDirection_ = Vector2(0.f);
        return;
    }
    const float radius = bg->rect().width * 0.5f * handleRange;
    Vector2 d = radius > 0.f ? local / radius : Vector2(0.f);
    const float len = glm::length(d);
    // Only longer vectors are cut, so a half-way pull keeps half strength: with radius 100, (30,
    // 40) gives length 0.5, while (150, 0) becomes (1, 0) and the knob stops at 100.
    if (len > 1.f) d /= len;
    touchDirection_ = d;
    if (RectTransform* h = handle.get()) SetLocalXY(*h, d * radius);
}

void Joystick::ForceRelease() {
    pressed_ = false;
    touchDirection_ = Vector2(0.f);
    if (RectTransform* bg = background.get()) SetLocalXY(*bg, restPosition());
    if (RectTransform* h = handle.get()) SetLocalXY(*h, Vector2(0.f));
}

}  // namespace eng
