/*
 * Routes a drag either to the scroll view on this object or to the enclosing scroll view and page
 * control. OnBeginDrag follows the last decision, the first OnDrag starts CheckDirection, and a
 * frame later that coroutine may flip shouldSendEvent and hand the drag over. _parentsDragging
 * records whether the parents have been sent a begin without an end.
 */
#include "core/ui/ScrollViewLayers.h"

#include "engine/ui/Input.h"

void ScrollViewLayers::BeginParents(eng::PointerEventData& e) {
    _parentsDragging = true;
    if (parentScrollRect) parentScrollRect->OnBeginDrag(e);
    if (parentPageControl) parentPageControl->OnBeginDrag(e);
}

void ScrollViewLayers::EndParents(eng::PointerEventData& e) {
    _parentsDragging = false;
    if (parentScrollRect) parentScrollRect->OnEndDrag(e);
    if (parentPageControl) parentPageControl->OnEndDrag(e);
}

void ScrollViewLayers::OnBeginDrag(eng::PointerEventData& e) {
    isCheckEnd = false;
    _last = e;
    if (shouldSendEvent) BeginParents(e);
}

void ScrollViewLayers::OnDrag(eng::PointerEventData& e) {
    _last = e;
    if (shouldSendEvent) {
        if (parentScrollRect) parentScrollRect->OnDrag(e);
        if (parentPageControl) parentPageControl->OnDrag(e);
    }
    if (isCheckEnd) return;
    isCheckEnd = true;
    oldPos = e.position;
    StartCoroutine(CheckDirection());
}

void ScrollViewLayers::OnEndDrag(eng::PointerEventData& e) {
    if (shouldSendEvent) EndParents(e);
    // Sent even when the drag stayed with the own view, so that the pages settle.
    if (parentPageControl) parentPageControl->OnEndDrag(e);
}

eng::Routine ScrollViewLayers::CheckDirection() {
    co_await eng::NextFrame();
    const eng::Vector2 d = eng::Vector2(eng::Input::mousePosition()) - oldPos;
    // Squares compare the distances without their signs: a move of (-30, 10) gives 900 > 100 and
    // goes to the parents, while a tie stays with the own view.
    const bool send = d.x * d.x > d.y * d.y;
    const bool changed = send != shouldSendEvent;
    shouldSendEvent = send;
    auto* own = GetComponent<eng::ScrollRect>();
    if (!changed) co_return;
    // The gesture is still held: hand it to the side that takes it now.
    const bool held = eng::Input::GetMouseButton(0);
    if (send) {
        if (own && held) own->OnEndDrag(_last);
        if (own) own->set_enabled(false);
        if (held && !_parentsDragging) BeginParents(_last);
    } else {
        // Only the scroll view is ended here; the page control gets its end from OnEndDrag.
        if (_parentsDragging && parentScrollRect) parentScrollRect->OnEndDrag(_last);
        _parentsDragging = false;
        if (own) own->set_enabled(true);
        if (own && held) own->OnBeginDrag(_last);
    }
}
