#pragma once
// The pointer-event relay that panels put on any UI element to get its clicks, presses and
// drags in code. Each handler calls its callback with the event's data when one is set; enter,
// exit, down, up and click then raise their parameterless event; drag, begin drag and end drag
// are passed on to the nearest enclosing scroll view, so a list row that listens for taps still
// lets its list scroll.
#include <functional>

#include "core/events/FreeEventListener.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"

class UGUIEventListener : public eng::EventTrigger {
public:
    using PointEventDataDelegate = std::function<void(eng::PointerEventData&)>;
    using BaseEventDataDelegate = std::function<void(eng::BaseEventData&)>;

    // The object's relay, added (with the nearest scroll view among its parents) when missing.
    static UGUIEventListener* Get(eng::GameObject& go);

    PointEventDataDelegate onPointerEnter;
    PointEventDataDelegate onPointerExit;
    PointEventDataDelegate onDrag;
    PointEventDataDelegate onDrop;
    PointEventDataDelegate onPointerDown;
    PointEventDataDelegate onPointerUp;
    PointEventDataDelegate onPointerClick;
    BaseEventDataDelegate onSelect;
    BaseEventDataDelegate onDeselect;
    PointEventDataDelegate onScroll;
    BaseEventDataDelegate onMove;
    BaseEventDataDelegate onUpdateSelected;
    PointEventDataDelegate onInitializePotentialDrag;
    PointEventDataDelegate onBeginDrag;
    PointEventDataDelegate onEndDrag;
    BaseEventDataDelegate onSubmit;
    BaseEventDataDelegate onCancel;

    FreeEventListener onPointerEnterNoParameter;
    FreeEventListener onPointerExitNoParameter;
    FreeEventListener onPointerDownNoParameter;
    FreeEventListener onPointerUpNoParameter;
    FreeEventListener onPointerClickNoParameter;
    FreeEventListener onEndDragNoParameter;

    // The scroll view that drags are passed on to; may be none.
    eng::ObjectPtr<eng::ScrollRect> scrollRect;

    void OnPointerEnter(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnDrop(eng::PointerEventData& e) override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;
    void OnSelect(eng::BaseEventData& e) override;
    void OnDeselect(eng::BaseEventData& e) override;
    void OnScroll(eng::PointerEventData& e) override;
    void OnMove(eng::AxisEventData& e) override;
    void OnUpdateSelected(eng::BaseEventData& e) override;
    void OnInitializePotentialDrag(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
    void OnSubmit(eng::BaseEventData& e) override;
    void OnCancel(eng::BaseEventData& e) override;
};
