#pragma once
// A sideways scroll view inside an upright one: decided like ScrollViewLayers, but a mostly
// upright gesture goes to the enclosing scroll view (the own view is switched off meanwhile)
// and a sideways one scrolls the own view.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ScrollRect.h"

class ScrollViewLayers_Top_V_Down_H : public eng::Component,
                                      public eng::IBeginDragHandler,
                                      public eng::IDragHandler,
                                      public eng::IEndDragHandler {
public:
    eng::ObjectPtr<eng::ScrollRect> parentScrollRect;
    bool shouldSendEvent = false;
    eng::Vector2 oldPos{0.f};
    bool isCheckEnd = false;

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

private:
    eng::Routine CheckDirection();

    eng::PointerEventData _last;
    bool _parentDragging = false;
};
