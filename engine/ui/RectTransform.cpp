/*
 * Works out UI rectangles from anchors, pivot and size inside the parent's rect, and maps them to
 * canvas and screen space. Neither a rect nor an anchored position is stored: rect() climbs the
 * parent chain on each call, and the anchored position is derived from the Transform's local
 * position. The setters for anchors, pivot and size therefore go through Modify, which rewrites
 * the local position and hands the old and new rect down to the children. The canvas and screen
 * functions multiply local maps up to the outermost canvas and, for hit tests, invert the result.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng {

// The isfinite test is needed because a NaN determinant fails the `<` comparison. The new offset
// is the one that sends `t` back to zero: axes (2,0) and (0,4) with t (10,20) invert to (0.5,0),
// (0,0.25) and t (-5,-5). `out` is written last, so it may be this same map.
bool Affine2::Invert(Affine2& out) const {
    const float det = ax.x * ay.y - ay.x * ax.y;
    if (std::fabs(det) < 1e-12f || !std::isfinite(det)) return false;
    const float inv = 1.f / det;
    Affine2 r;
    r.ax = {ay.y * inv, -ax.y * inv};
    r.ay = {-ay.x * inv, ax.x * inv};
    r.t = -(r.ax * t.x + r.ay * t.y);
    out = r;
    return true;
}

Affine2 Affine2::Local(const Transform& tr) {
    const Quaternion& q = tr.localRotation();
    const Vector3& s = tr.localScale();
    // With x, y and z all zero the quaternion turns nothing, so the scale alone gives the axes.
    // Otherwise the turned axes lose their z, which shortens them for a turn about X or Y.
    if (q.x == 0.f && q.y == 0.f && q.z == 0.f)  // unrotated, the usual case
        return {{s.x, 0.f}, {0.f, s.y}, {tr.localPosition().x, tr.localPosition().y}};
    const Vector3 x = q * Vector3(s.x, 0.f, 0.f);
    const Vector3 y = q * Vector3(0.f, s.y, 0.f);
    return {{x.x, x.y}, {y.x, y.y}, {tr.localPosition().x, tr.localPosition().y}};
}

// ---- RectTransform ----

RectTransform& RectTransform::Of(GameObject& go) {
    if (RectTransform* rt = go.GetComponent<RectTransform>()) return *rt;
    return *go.AddComponent<RectTransform>();
}

// The parent's size counts only by the span between the anchors. In a 400x200 parent, anchors
// (0,0) to (1,0.5) with sizeDelta (-20,30) give 380x130, and a centred pivot puts the origin at
// (-190,-65).
Rect RectTransform::RectIn(const Rect& pr) const {
    const Vector2 size = pr.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Vector2 origin = -pivot_ * size;
    return {origin.x, origin.y, size.x, size.y};
}

// Starts from pr.min() because the parent's rect is measured from the parent's pivot. For a parent
// spanning -200 to 200, anchors 0 and 1 with pivot 0.25 give -100.
Vector2 RectTransform::AnchorReferenceIn(const Rect& pr) const {
    return pr.min() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// Recurses through rect() up the tree. An ancestor without a RectTransform ends the climb: below
// it, anchors add no size and all refer to the origin.
Rect RectTransform::parentRect() const {
    const Transform* p = transform().parent();
    if (!p) return {};
    const RectTransform* prt = p->gameObject().GetComponent<RectTransform>();
    return prt ? prt->rect() : Rect{};
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Vector2 RectTransform::AnchoredPositionIn(const Rect& pr) const {
    const Vector3& lp = transform().localPosition();
    return Vector2(lp.x, lp.y) - AnchorReferenceIn(pr);
}

Vector2 RectTransform::anchoredPosition() const { return AnchoredPositionIn(parentRect()); }

void RectTransform::SetLocalXY(const Vector2& p) {
    const Vector3& lp = transform().localPosition();
    if (lp.x != p.x || lp.y != p.y) transform().set_localPosition({p.x, p.y, lp.z});
}

void RectTransform::set_anchoredPosition(const Vector2& p) { SetLocalXY(AnchorReferenceIn(parentRect()) + p); }

template <class F>
void RectTransform::Modify(const Rect& pr, F&& change) {
    // Must be read before the change, since the reference point depends on the anchors and pivot
    // about to be altered.
    const Vector2 ap = AnchoredPositionIn(pr);
    const Rect before = RectIn(pr);
    change();
    SetLocalXY(AnchorReferenceIn(pr) + ap);
    const Rect after = RectIn(pr);
    // A new pivot shifts the rect's origin even at the same size, so it reaches the children too.
    if (after != before) ParentRectChanged(transform(), before, after);
}

// Keeps each child's anchored position while its parent's rect changes. That position can only be
// recovered with the old rect, so both rects are passed down. For a child anchored to the right
// edge at -10, a centred parent growing from 100 to 200 wide moves the reference from 50 to 100
// and the local x from 40 to 90.
void RectTransform::ParentRectChanged(Transform& t, const Rect& oldRect, const Rect& newRect) {
    for (size_t i = 0; i < t.children().size(); ++i) {
        Transform* child = t.children()[i];
        RectTransform* c = child->gameObject().GetComponent<RectTransform>();
        if (!c) continue;
        const Vector3& lp = child->localPosition();
        const Vector2 ap = Vector2(lp.x, lp.y) - c->AnchorReferenceIn(oldRect);
        const Rect childOld = c->RectIn(oldRect);
        const Rect childNew = c->RectIn(newRect);
        c->SetLocalXY(c->AnchorReferenceIn(newRect) + ap);
        // Grandchildren depend on this child's rect alone, so an unchanged rect ends the descent.
        if (childOld != childNew) ParentRectChanged(*child, childOld, childNew);
    }
}

void RectTransform::set_anchorMin(const Vector2& v) {
    if (v != anchorMin_) Modify(parentRect(), [&] { anchorMin_ = v; });
}
void RectTransform::set_anchorMax(const Vector2& v) {
    if (v != anchorMax_) Modify(parentRect(), [&] { anchorMax_ = v; });
}
void RectTransform::set_pivot(const Vector2& v) {
    if (v != pivot_) Modify(parentRect(), [&] { pivot_ = v; });
}
void RectTransform::set_sizeDelta(const Vector2& v) {
    if (v != sizeDelta_) Modify(parentRect(), [&] { sizeDelta_ = v; });
}

void RectTransform::SetLayoutIn(const Rect& pr, const Vector2& aMin, const Vector2& aMax, const Vector2& size,
                                const Vector2& ap) {
    // One Modify for all three values means the children are walked at most once. It restores the
    // old anchored position, so the new one has to be set afterwards.
    if (aMin != anchorMin_ || aMax != anchorMax_ || size != sizeDelta_) Modify(pr, [&] {
        anchorMin_ = aMin;
        anchorMax_ = aMax;
        sizeDelta_ = size;
    });
    SetLocalXY(AnchorReferenceIn(pr) + ap);
}

void RectTransform::SetLayout(const Vector2& aMin, const Vector2& aMax, const Vector2& size, const Vector2& ap) {
    SetLayoutIn(parentRect(), aMin, aMax, size, ap);
}

void RectTransform::set_offsetMin(const Vector2& v) {
    const Vector2 d = v - offsetMin();
    const Vector2 ap = anchoredPosition();
    set_sizeDelta(sizeDelta_ - d);
    set_anchoredPosition(ap + d * (Vector2(1.f) - pivot_));
}

void RectTransform::set_offsetMax(const Vector2& v) {
    const Vector2 d = v - offsetMax();
    const Vector2 ap = anchoredPosition();
    set_sizeDelta(sizeDelta_ + d);
    set_anchoredPosition(ap + d * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Rect pr = parentRect();
    Vector2 sd = sizeDelta_;
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    // RectIn solved for sizeDelta: 150 wide in a 400-wide parent with anchors 0.25 and 0.75 needs
    // 150 - 200 = -50.
    sd[i] = size - pr.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    set_sizeDelta(sd);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& out) const {
    const Rect r = rect();
    const Transform& t = transform();
    out[0] = t.TransformPoint({r.xMin(), r.yMin(), 0.f});
    out[1] = t.TransformPoint({r.xMin(), r.yMax(), 0.f});
    out[2] = t.TransformPoint({r.xMax(), r.yMax(), 0.f});
    out[3] = t.TransformPoint({r.xMax(), r.yMin(), 0.f});
}

// Climbs to the top without stopping at the first canvas, so the last one found is the outermost.
Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

bool RectTransform::GetCanvasMatrix(Affine2& out) const {
    const Canvas* root = rootCanvas();
    if (!root) return false;
    GetCanvasMatrix(out, *root);
    return true;
}

void RectTransform::GetCanvasMatrix(Affine2& out, const Canvas& root) const {
    const Transform* rootT = &root.transform();
    Affine2 m;
    // Each ancestor's map goes on the left, to be applied after those below it. The root's own map
    // is left out because canvas space is the root's local space; for the root itself the result
    // is the identity.
    for (const Transform* t = &transform(); t && t != rootT; t = t->parent()) m = Affine2::Local(*t) * m;
    out = m;
}

bool RectTransform::GetCanvasCorners(std::array<Vector2, 4>& out) const {
    Affine2 m;
    if (!GetCanvasMatrix(m)) return false;
    const Rect r = rect();
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
    return true;
}

GameObject* CreateUIObject(std::string name, Transform* parent, bool active) {
    GameObject* go = GameObject::Create(std::move(name), parent, active);
    go->AddComponent<RectTransform>();
    return go;
}

// ---- RectTransformUtility ----

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* /*camera*/, Vector2& localPoint) {
    const Canvas* canvas = rect.rootCanvas();
    if (!canvas) return false;
    Affine2 m, inv;
    rect.GetCanvasMatrix(m, *canvas);
    if (!m.Invert(inv)) return false;
    localPoint = inv.Apply(canvas->ScreenToCanvasPoint(screenPoint));
    return true;
}

// Testing in the rect's local space makes turned and scaled rects work without special handling.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

// Goes from local to screen, so no inverse is needed and a flattened rect still has an answer.
bool RectTransformUtility::RectCenterToScreenPoint(const RectTransform& rect, Vector2& screenPoint) {
    const Canvas* canvas = rect.rootCanvas();
    if (!canvas) return false;
    Affine2 m;
    rect.GetCanvasMatrix(m, *canvas);
    screenPoint = canvas->CanvasToScreenPoint(m.Apply(rect.rect().center()));
    return true;
}

}  // namespace eng
