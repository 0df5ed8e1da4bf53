#pragma once
// Pages in a scroll view that settle on one page at a time. The pages are the active children
// of the scroll view's content, side by side (or stacked, when the view scrolls vertically
// only). A drag moves the pages freely; when it ends, the pages glide to the nearest page, or
// to the next one in the drag's direction once the drag has gone `swipeThreshold` canvas units
// without reaching another page. GoToPage glides there as well. The glide runs on unscaled time.
//
// Sits on the same object as its ScrollRect and takes the same drags; drags passed on from a
// child can be handed to OnBeginDrag, OnDrag and OnEndDrag.
#include "engine/ui/EventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class ScrollSnap : public UIBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // The view it pages; the ScrollRect on the same object when not set.
    ObjectPtr<ScrollRect> scrollRect;
    float swipeThreshold = 100.f;
    // How fast the glide closes in: the share of the remaining way covered per second grows
    // with it (10 leaves about a third of the way after 0.1 s).
    float transitionSpeed = 10.f;

    // With the new target page, whenever the target changes (at once in GoToPage, at the end
    // of a drag that picks another page).
    UIEvent<int> onPageChanged;
    // When a drag begins.
    UIEvent<> onDragBegin;

    int pageCount() const;
    // The page nearest to the middle of the view now.
    int currentPage() const;
    // The page it is gliding to or resting on.
    int targetPage() const { return target_; }
    bool moving() const { return moving_; }
    // A page outside 0..pageCount()-1 is refused with an error.
    void GoToPage(int page);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

private:
    ScrollRect* View() const;
    bool Vertical() const;
    // The page's rect child `index`, or null.
    RectTransform* Page(int index) const;
    // Content offset (view units, along the paging axis) that centres the page.
    bool OffsetToPage(int index, float& delta) const;
    void SetTarget(int page);

    int target_ = 0;
    int dragStartPage_ = 0;
    float dragStartPos_ = 0.f;
    bool moving_ = false;
    bool dragging_ = false;
};

}  // namespace eng
