/*
 * Routes a drag between the scroll view on this object and the one around it. OnBeginDrag follows
 * the last decision, the first OnDrag stores the start point and starts CheckDirection, and a
 * frame later the coroutine may flip the decision and hand the drag over with the event kept in
 * _last.
 */
#include "core/ui/ScrollViewLayers_Top_V_Down_H.h"

#include "engine/ui/Input.h"

void ScrollViewLayers_Top_V_Down_H::OnBeginDrag(eng::PointerEventData& e) {
    isCheckEnd = false;
    _last = e;
    if (shouldSendEvent && parentScrollRect) {
        parentScrollRect->OnBeginDrag(e);
        _parentDragging = true;
    }
}

void ScrollViewLayers_Top_V_Down_H::OnDrag(eng::PointerEventData& e) {
    _last = e;
    if (shouldSendEvent && parentScrollRect) parentScrollRect->OnDrag(e);
    if (isCheckEnd) return;
    isCheckEnd = true;
    oldPos = e.position;
    StartCoroutine(CheckDirection());
}

void ScrollViewLayers_Top_V_Down_H::OnEndDrag(eng::PointerEventData& e) {
    if (shouldSendEvent && parentScrollRect) parentScrollRect->OnEndDrag(e);
    _parentDragging = false;
}

eng::Routine ScrollViewLayers_Top_V_Down_H::CheckDirection() {
    co_await eng::NextFrame();
    const eng::Vector2 d = eng::Vector2(eng::Input::mousePosition()) - oldPos;
    // A move of (10, -30) gives 100 < 900 and goes to the parent; (20, 20) is a tie and stays with
    // the own view.
    const bool send = d.x * d.x < d.y * d.y;
    const bool changed = send != shouldSendEvent;
    shouldSendEvent = send;
    auto* own = GetComponent<eng::ScrollRect>();
    // With the decision unchanged, the side that got the begin keeps the drag.
    if (!changed) co_return;
    // The gesture is still held: hand it to the side that takes it now.
    const bool held = eng::Input::GetMouseButton(0);
    if (send) {
        // If the pointer was released during the wait, no drag is handed over, but the own view is
        // still switched off or on, ready for the next gesture.
        if (own && held) own->OnEndDrag(_last);
        if (own) own->set_enabled(false);
        if (held && parentScrollRect && !_parentDragging) {
            parentScrollRect->OnBeginDrag(_last);
            _parentDragging = true;
        }
    } else {
        if (_parentDragging && parentScrollRect) parentScrollRect->OnEndDrag(_last);
        _parentDragging = false;
        if (own) own->set_enabled(true);
        if (own && held) own->OnBeginDrag(_last);
    }
}
