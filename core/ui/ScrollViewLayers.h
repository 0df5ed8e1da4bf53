#pragma once
// Lets a scroll view sit inside the main menu's snapping pages. A gesture starts as the last
// one was decided; one frame after its first drag it is decided anew: a mostly sideways
// gesture goes to the enclosing scroll view and page control (the own view is switched off
// meanwhile), an upright one scrolls the own view. When the decision changes mid-gesture the
// side that now takes it is handed the drag, so either side moves from the gesture's second
// frame on. The pages always settle when a gesture ends.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

class ScrollViewLayers : public eng::Component,
                         public eng::IBeginDragHandler,
                         public eng::IDragHandler,
                         public eng::IEndDragHandler {
public:
    eng::ObjectPtr<eng::ScrollRect> parentScrollRect;
    eng::ObjectPtr<eng::ScrollSnap> parentPageControl;
    bool shouldSendEvent = false;  // the decision of the current (or last) gesture
    eng::Vector2 oldPos{0.f};
    bool isCheckEnd = false;

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

private:
    eng::Routine CheckDirection();
    void BeginParents(eng::PointerEventData& e);
    void EndParents(eng::PointerEventData& e);

    eng::PointerEventData _last;  // the gesture's latest event, for a hand-over
    bool _parentsDragging = false;
};
