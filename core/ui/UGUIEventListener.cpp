/*
 * Relays an element's input events to callbacks set from code. Get finds or adds the relay; each
 * handler then runs its callback through Call, and some go on to raise an event without parameters
 * or to pass the drag to scrollRect. The callback comes first, so it sees the event before those
 * listeners and the scroll view do.
 */
#include "core/ui/UGUIEventListener.h"

#include "engine/scene/GameObject.h"

namespace {
template <class F, class E>
void Call(const F& fn, E& e) {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (fn) fn(e);
}
}  // namespace

UGUIEventListener* UGUIEventListener::Get(eng::GameObject& go) {
    // An existing relay is returned as it is: its callbacks stay, and its scroll view is not
    // looked up again if the object has moved to another parent since.
    if (auto* listener = go.GetComponent<UGUIEventListener>()) return listener;
    auto* listener = go.AddComponent<UGUIEventListener>();
    eng::Transform* parent = go.transform().parent();
    // The search starts at the parent, so a scroll view on this same object is not picked; an
    // object without a parent gets none.
    listener->scrollRect = parent ? parent->gameObject().GetComponentInParent<eng::ScrollRect>() : nullptr;
    return listener;
}

void UGUIEventListener::OnPointerEnter(eng::PointerEventData& e) {
    Call(onPointerEnter, e);
    onPointerEnterNoParameter.SendEvent();
}

void UGUIEventListener::OnPointerExit(eng::PointerEventData& e) {
    Call(onPointerExit, e);
    onPointerExitNoParameter.SendEvent();
}

void UGUIEventListener::OnDrag(eng::PointerEventData& e) {
    Call(onDrag, e);
    if (scrollRect) scrollRect->OnDrag(e);
}

void UGUIEventListener::OnDrop(eng::PointerEventData& e) { Call(onDrop, e); }

void UGUIEventListener::OnPointerDown(eng::PointerEventData& e) {
    Call(onPointerDown, e);
    onPointerDownNoParameter.SendEvent();
}

void UGUIEventListener::OnPointerUp(eng::PointerEventData& e) {
    Call(onPointerUp, e);
    onPointerUpNoParameter.SendEvent();
}

void UGUIEventListener::OnPointerClick(eng::PointerEventData& e) {
    Call(onPointerClick, e);
    onPointerClickNoParameter.SendEvent();
}

void UGUIEventListener::OnSelect(eng::BaseEventData& e) { Call(onSelect, e); }
void UGUIEventListener::OnDeselect(eng::BaseEventData& e) { Call(onDeselect, e); }
void UGUIEventListener::OnScroll(eng::PointerEventData& e) { Call(onScroll, e); }
void UGUIEventListener::OnMove(eng::AxisEventData& e) { Call(onMove, e); }
void UGUIEventListener::OnUpdateSelected(eng::BaseEventData& e) { Call(onUpdateSelected, e); }
void UGUIEventListener::OnInitializePotentialDrag(eng::PointerEventData& e) { Call(onInitializePotentialDrag, e); }

void UGUIEventListener::OnBeginDrag(eng::PointerEventData& e) {
    Call(onBeginDrag, e);
    // Begin, drag and end are all passed on, so the scroll view receives a complete gesture.
    if (scrollRect) scrollRect->OnBeginDrag(e);
}

void UGUIEventListener::OnEndDrag(eng::PointerEventData& e) {
    Call(onEndDrag, e);
    onEndDragNoParameter.SendEvent();
    if (scrollRect) scrollRect->OnEndDrag(e);
}

void UGUIEventListener::OnSubmit(eng::BaseEventData& e) { Call(onSubmit, e); }
void UGUIEventListener::OnCancel(eng::BaseEventData& e) { Call(onCancel, e); }
