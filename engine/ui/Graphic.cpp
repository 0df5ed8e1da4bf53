/*
 * Keeps counts on the RectTransform of the raycast targets and masks enabled on it. registered_
 * remembers the rect that was counted, so each increment is taken back once and from the same
 * rect.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform& UIBehaviour::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::set_raycastTarget(bool on) {
    if (on == raycastTarget_) return;
    Unregister();
    // Must be set before Register, which does nothing while the flag is off.
    raycastTarget_ = on;
    if (isActiveAndEnabled()) Register();
}

void Graphic::Register() {
    // A repeated call must not count this graphic twice.
    if (!raycastTarget_ || registered_) return;
    RectTransform& rt = rectTransform();
    ++rt.raycastTargets_;
    registered_ = &rt;
}

void Graphic::Unregister() {
    if (RectTransform* rt = registered_.get()) --rt->raycastTargets_;
    registered_ = nullptr;
}

void RectMask2D::OnEnable() {
    if (registered_) return;
    RectTransform& rt = rectTransform();
    ++rt.masks_;
    registered_ = &rt;
}

void RectMask2D::OnDisable() {
    if (RectTransform* rt = registered_.get()) --rt->masks_;
    registered_ = nullptr;
}

Canvas* UIBehaviour::canvas() const {
    // Looks without adding: rectTransform() would give the object a RectTransform just for asking.
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    return rt ? rt->rootCanvas() : nullptr;
}

}  // namespace eng
