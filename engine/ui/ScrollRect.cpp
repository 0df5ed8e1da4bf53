/*
 * Scrolls by rewriting the content's anchored position. Drag and wheel events place it directly,
 * while LateUpdate runs the spring and the glide, samples the drag's speed and reports movement.
 * The limits come from GetBounds and CalculateOffset, which measure in the view's local space.
 * Their results are added straight to anchored positions, which relies on the content being a
 * direct child of the view.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
// How far the content follows a pull past its edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // The guard avoids a division by zero. The result keeps the pull's sign and approaches
    // viewSize without reaching it: a pull of 100 in a view of 200 gives (1 - 1/1.275) * 200,
    // about 43.
    if (viewSize <= 0.f) return 0.f;
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * Mathf::Sign(overStretching);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when smoothTime is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // A cheap approximation of exp(-x) that stays between 0 and 1 for any positive step, so long
    // frames remain stable.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Both sides are equal when the step has passed the target: going from 0 to 10, an `out` of
    // 10.2 makes both true and is cut to 10. Coming from above, both are false.
    if ((target - current > 0.f) == (out > target)) {  // never overshoot
        out = target;
        velocity = 0.f;
    }
    return out;
}
}  // namespace

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return *v;
    return rectTransform();
}

bool ScrollRect::GetBounds(Rect& view, Rect& bounds) const {
    RectTransform* c = content.get();
    if (!c) return false;
    RectTransform& v = ViewRect();
    Affine2 vm, cm, inv;
    if (!v.GetCanvasMatrix(vm) || !c->GetCanvasMatrix(cm) || !vm.Invert(inv)) return false;
    // Content space to canvas space, then back into the view's space.
    const Affine2 toView = inv * cm;
    const Rect r = c->rect();
    Vector2 lo = toView.Apply(r.min()), hi = lo;
    const Vector2 corners[3] = {{r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    // All four corners are needed because turned content can have its extremes at any of them.
    for (const Vector2& p : corners) {
        const Vector2 q = toView.Apply(p);
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    view = v.rect();
    // Content smaller than the view keeps to its pivot's side.
    const Vector2 excess = view.size() - (hi - lo);
    const Vector2& pivot = c->pivot();
    // Padding makes the bounds exactly as large as the view on that axis, so one offset lines up
    // both edges. Content 40 wide in a view of 100 with pivot 1 gets all 60 on its left, which
    // holds its right edge to the view's right edge.
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0.f) {
            lo[a] -= excess[a] * pivot[a];
            hi[a] += excess[a] * (1.f - pivot[a]);
        }
    }
    bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

// Returns the correction to add once the content has moved by `delta`. For a view from -50 to 50
// and content from -50 to 150, a delta of 20 opens a gap on the left and gives -20; a delta of
// -120 puts the right edge at 30 and gives 20. Gaps within 0.001 count as rounding.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0.f);
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, b;
    if (!GetBounds(view, b)) return offset;
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float lo = b.min()[a] + delta[a], hi = b.max()[a] + delta[a];
        const float minOffset = view.min()[a] - lo;
        const float maxOffset = view.max()[a] - hi;
        if (minOffset < -0.001f)
            offset[a] = minOffset;
        else if (maxOffset > 0.001f)
            offset[a] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->set_anchoredPosition(p);
}

// Makes no containment test, so a drag goes on when the pointer leaves the view.
bool ScrollRect::PointerInView(const PointerEventData& e, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left) velocity_ = Vector2(0.f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!PointerInView(e, local)) return;
    pointerStartLocal_ = local;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!PointerInView(e, local)) return;
    // Measured from the start of the drag rather than added up per event, so the content meets the
    // pointer again after being held at an edge.
    Vector2 pos = contentStart_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
    // The offset puts the content exactly on its edge; an elastic view then gives part of the pull
    // back. An offset of -100 in a view of 200 ends about 43 past the edge.
    pos += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewRect().rect().size();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.f) pos[a] -= RubberDelta(offset[a], viewSize[a]);
    }
    SetContentAnchoredPosition(pos);
}

// velocity_ is left as sampled during the drag, and LateUpdate glides on it.
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 d = e.scrollDelta;
    d.y = -d.y;  // wheel up shows what is above
    // A one-axis view takes whichever wheel direction is stronger: a scrollDelta of (3, 1) moves
    // vertical-only content by 3 steps.
    if (vertical && !horizontal) {
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0.f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0.f;
    }
    Vector2 pos = content->anchoredPosition() + d * scrollSensitivity;
    // Elastic views may be scrolled past the edge here; LateUpdate springs them back.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition());
    SetContentAnchoredPosition(pos);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    // A zero delta asks how far the content is past its edges now.
    const Vector2 offset = CalculateOffset(Vector2(0.f));
    if (!dragging_ && dt > 0.f && (offset != Vector2(0.f) || velocity_ != Vector2(0.f))) {
        Vector2 pos = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // On an axis that is past its edge the spring replaces the glide and takes over its
            // velocity. Speeds below one unit per second become zero so that the motion ends.
            if (movementType == MovementType::Elastic && offset[a] != 0.f) {
                float speed = velocity_[a];
                pos[a] = SmoothDamp(pos[a], pos[a] + offset[a], speed, elasticity, dt);
                velocity_[a] = std::fabs(speed) < 1.f ? 0.f : speed;
            } else if (inertia) {
                // Raising to the power dt makes the slowdown independent of the frame rate: two
                // half-second steps multiply to the same factor as one full second.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[a]) < 1.f) velocity_[a] = 0.f;
                pos[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.f;
            }
        }
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
        SetContentAnchoredPosition(pos);
    }
    const Vector2 now = c->anchoredPosition();
    // hasPrev_ keeps the first frame from reading the content's starting place as a jump. The
    // blend evens out jerky input: a 0.02 s frame moves velocity_ 20% towards the new sample, and
    // frames of 0.1 s or more replace it.
    if (dragging_ && inertia && dt > 0.f && hasPrev_) {
        const Vector2 v = (now - prevPosition_) / dt;
        velocity_ = velocity_ + (v - velocity_) * std::min(1.f, dt * 10.f);
    }
    // Comparing positions catches moves from outside this class too. `now` was read before the
    // callback, so a move made inside it shows up as the next frame's change.
    if (hasPrev_ && now != prevPosition_) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = now;
    hasPrev_ = true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2(0.f);
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Rect view, b;
    if (!GetBounds(view, b)) return 0.f;
    const float hidden = b.size()[axis] - view.size()[axis];
    if (hidden <= 0.f) return view.min()[axis] > b.min()[axis] ? 1.f : 0.f;
    // With the view from -50 to 50 and content from -90 to 110, 40 of the 100 hidden units lie to
    // the left, giving 0.4. An elastic pull can take the value outside 0 to 1.
    return (view.min()[axis] - b.min()[axis]) / hidden;
}

// The inverse of NormalizedOnAxis: 0.4 of 100 hidden units puts the content's low edge at -90 in a
// view starting at -50. `v` is not clamped, and the position is set directly, so this also works
// on an axis closed to dragging.
void ScrollRect::SetNormalizedOnAxis(int axis, float v) {
    RectTransform* c = content.get();
    Rect view, b;
    if (!c || !GetBounds(view, b) || std::isnan(v)) return;
    const float hidden = b.size()[axis] - view.size()[axis];
    const float wantMin = view.min()[axis] - v * hidden;
    const float delta = wantMin - b.min()[axis];
    if (std::fabs(delta) <= 0.01f) return;
    Vector2 pos = c->anchoredPosition();
    pos[axis] += delta;
    c->set_anchoredPosition(pos);
    velocity_[axis] = 0.f;
}

void ScrollRect::set_normalizedPosition(const Vector2& p) {
    SetNormalizedOnAxis(0, p.x);
    SetNormalizedOnAxis(1, p.y);
}

}  // namespace eng
