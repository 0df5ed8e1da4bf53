/*
 * Brings a ScrollRect to rest on whole pages, which are the active children of its content that
 * have a RectTransform. The drag handlers note where a drag starts and choose a page when it ends,
 * while GoToPage chooses one from code. Both end in SetTarget, and LateUpdate then eases the
 * content until that page is centred. The ScrollRect's velocity is cleared along the way so that
 * its glide does not compete.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace eng {

ScrollRect* ScrollSnap::View() const {
    if (ScrollRect* s = scrollRect.get()) return s;
    return GetComponent<ScrollRect>();
}

// A view that scrolls on both axes counts as horizontal.
bool ScrollSnap::Vertical() const {
    const ScrollRect* v = View();
    return v && v->vertical && !v->horizontal;
}

// Must filter children exactly as pageCount does, or indices and count disagree. Deactivating a
// child shifts the index of the pages after it.
RectTransform* ScrollSnap::Page(int index) const {
    const ScrollRect* v = View();
    RectTransform* c = v ? v->content.get() : nullptr;
    if (!c || index < 0) return nullptr;
    int n = 0;
    for (Transform* t : c->transform().children()) {
        if (!t->gameObject().activeInHierarchy()) continue;
        RectTransform* rt = t->gameObject().GetComponent<RectTransform>();
        if (!rt) continue;
        if (n++ == index) return rt;
    }
    return nullptr;
}

int ScrollSnap::pageCount() const {
    const ScrollRect* v = View();
    const RectTransform* c = v ? v->content.get() : nullptr;
    if (!c) return 0;
    int n = 0;
    for (Transform* t : c->transform().children())
        if (t->gameObject().activeInHierarchy() && t->gameObject().GetComponent<RectTransform>()) ++n;
    return n;
}

bool ScrollSnap::OffsetToPage(int index, float& delta) const {
    const ScrollRect* v = View();
    RectTransform* page = Page(index);
    if (!v || !page) return false;
    RectTransform& view = v->viewport ? *v->viewport : v->rectTransform();
    Affine2 vm, pm, inv;
    if (!view.GetCanvasMatrix(vm) || !page->GetCanvasMatrix(pm) || !vm.Invert(inv)) return false;
    const Vector2 pageCentre = (inv * pm).Apply(page->rect().center());
    const int a = Vertical() ? 1 : 0;
    // The amount to add to the content's position: a page centred at 300 in a view centred at 0
    // needs -300.
    delta = view.rect().center()[a] - pageCentre[a];
    return true;
}

int ScrollSnap::currentPage() const {
    const int n = pageCount();
    int best = 0;
    float bestDist = 0.f;
    for (int i = 0; i < n; ++i) {
        float d;
        if (!OffsetToPage(i, d)) continue;
        // Page 0 seeds the search, and the strict comparison gives ties to the lower index.
        // Without pages the result is also 0, so callers need pageCount to tell the two apart.
        if (i == 0 || std::fabs(d) < bestDist) {
            best = i;
            bestDist = std::fabs(d);
        }
    }
    return best;
}

// Movement starts even for the current target, so a small drag slides back to its page; the event
// is kept for real changes. It fires when the page is chosen, before the content arrives.
void ScrollSnap::SetTarget(int page) {
    moving_ = true;
    if (page == target_) return;
    target_ = page;
    onPageChanged.Invoke(target_);
}

void ScrollSnap::GoToPage(int page) {
    const int n = pageCount();
    if (page < 0 || page >= n) {
        Log::Error("ScrollSnap '", name(), "': no page ", page, " (it has ", n, ")");
        return;
    }
    if (ScrollRect* v = View()) v->StopMovement();
    SetTarget(page);
}

void ScrollSnap::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled()) return;
    const ScrollRect* v = View();
    if (!v || !v->content) return;
    dragging_ = true;
    // Stops a running transition, so the content follows the pointer.
    moving_ = false;
    dragStartPage_ = currentPage();
    dragStartPos_ = v->content->anchoredPosition()[Vertical() ? 1 : 0];
    onDragBegin.Invoke();
}

void ScrollSnap::OnDrag(PointerEventData&) {}

void ScrollSnap::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !dragging_) return;
    dragging_ = false;
    ScrollRect* v = View();
    if (!v || !v->content) return;
    v->StopMovement();
    const int n = pageCount();
    if (n == 0) return;
    const bool vert = Vertical();
    const float moved = v->content->anchoredPosition()[vert ? 1 : 0] - dragStartPos_;
    int page = currentPage();
    // A swipe too short to bring another page nearest still turns one page. With a swipeThreshold
    // of 50, dragging a horizontal view by -60 from page 2 goes to page 3. The clamp keeps the
    // last page from going further.
    if (page == dragStartPage_ && std::fabs(moved) >= swipeThreshold) {
        // Pages run left to right (or top to bottom): content moving left (or up) shows the next.
        const bool forward = vert ? moved > 0.f : moved < 0.f;
        page = std::clamp(page + (forward ? 1 : -1), 0, n - 1);
    }
    SetTarget(page);
}

void ScrollSnap::LateUpdate() {
    if (!moving_ || dragging_) return;
    ScrollRect* v = View();
    float delta;
    // The distance is measured anew each frame, so the move follows layout changes and ends if the
    // page disappears.
    if (!v || !v->content || !OffsetToPage(target_, delta)) {
        moving_ = false;
        return;
    }
    v->StopMovement();
    const int a = Vertical() ? 1 : 0;
    Vector2 pos = v->content->anchoredPosition();
    if (std::fabs(delta) < 0.5f) {
        pos[a] += delta;
        moving_ = false;
    } else {
        // Covers a share of the remaining distance that depends on elapsed time, not frame count:
        // a transitionSpeed of 10 over 0.1 s covers about 63%. This alone would never quite
        // arrive, hence the jump below half a unit.
        pos[a] += delta * (1.f - std::exp(-transitionSpeed * Time::unscaledDeltaTime()));
    }
    v->content->set_anchoredPosition(pos);
}

}  // namespace eng
