/*
 * Keeps the canvas's rect at the reference resolution and maps between screen pixels and canvas
 * units with one uniform scale about the screen centre. Awake lays out the rect and requests the
 * EventSystem; enabling and disabling keep the UIRegistry list of canvases up to date. A new
 * sorting order makes the registry sort that list again.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRegistry.h"

namespace eng {

void Canvas::ApplyRect() {
    RectTransform& rt = rectTransform();
    // With both anchors on one point, sizeDelta is the rect's whole size, whatever the parent
    // measures.
    rt.set_anchorMin({0.5f, 0.5f});
    rt.set_anchorMax({0.5f, 0.5f});
    rt.set_pivot({0.5f, 0.5f});
    rt.set_sizeDelta(reference_);
}

void Canvas::set_referenceResolution(const Vector2& size) {
    // Written so that NaN fails as well. The lower bound keeps the divisions in scaleFactor away
    // from zero.
    if (!(size.x >= 1.f && size.y >= 1.f) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::Error("Canvas '", name(), "': reference resolution must be at least 1 x 1, got ", size.x, " x ", size.y);
        return;
    }
    reference_ = size;
    ApplyRect();
}

void Canvas::set_sortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (UIRegistry* reg = UIRegistry::Find()) reg->SortCanvases();
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    // The smaller ratio lets the whole canvas fit: 1080 x 1920 on a 1920 x 1080 screen gives
    // min(1.78, 0.5625) = 0.5625, so it covers 607.5 x 1080 pixels with bars at the sides.
    return std::min(static_cast<float>(Screen::width()) / reference_.x,
                    static_cast<float>(Screen::height()) / reference_.y);
}

Vector2 Canvas::ScreenToCanvasPoint(const Vector2& screenPoint) const {
    const Vector2 screenCentre(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f);
    // Points over the bars are not clamped; they come out beyond the canvas rect.
    return (screenPoint - screenCentre) / scaleFactor();
}

Vector2 Canvas::CanvasToScreenPoint(const Vector2& canvasPoint) const {
    const Vector2 screenCentre(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f);
    return screenCentre + canvasPoint * scaleFactor();
}

const std::vector<Canvas*>& Canvas::allCanvases() { return UIRegistry::Get().canvases(); }

void Canvas::Awake() {
    ApplyRect();
    Engine::Current().Service<EventSystem>();  // a canvas takes pointer events from its first frame
}

void Canvas::OnEnable() { UIRegistry::Get().AddCanvas(this); }

void Canvas::OnDisable() {
    if (UIRegistry* reg = UIRegistry::Find()) reg->RemoveCanvas(this);
}

}  // namespace eng
