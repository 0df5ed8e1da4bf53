/*
 * Finds the UI object under the pointer and sends it the handler calls that the latched pointer
 * state asks for. OnInput drives the rest: it latches the input, raycasts once, then passes that
 * one hit to the enter and exit, press, release and scroll steps. The steps share pointer_, where
 * ProcessPress stores the pressed and the drag object for the later frames of the press.
 * pressActive_ links them: release and drag do nothing until a press has been processed here.
 * Selection has its own event data, base_, and a guard against nested changes.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRegistry.h"

namespace eng {
namespace {

// Null for a null object as well as for one without a parent, so the climbing loops below need no
// checks of their own.
GameObject* ParentOf(GameObject* g) {
    Transform* p = g ? g->transform().parent() : nullptr;
    return p ? &p->gameObject() : nullptr;
}

// The point is in the canvas space of the root being walked; best is overwritten by each later
// hit.
struct HitQuery {
    Vector2 point;
    GameObject* best = nullptr;
};

// Depth first in draw order, so the last hit is the topmost one.
void Walk(Transform& t, const Affine2& parentToCanvas, const Rect& parentRect, bool isRoot, HitQuery& q) {
    GameObject& go = t.gameObject();
    // Returning here drops the children too, so nothing below an inactive object can be hit.
    if (!go.activeInHierarchy()) return;
    // The root gets the identity because the query point is already in its canvas space; each
    // child adds its local transform to that of its parent.
    const Affine2 m = isRoot ? Affine2{} : parentToCanvas * Affine2::Local(t);
    const RectTransform* rt = go.GetComponent<RectTransform>();
    Rect r;
    bool inside = false;
    if (rt) {
        r = isRoot ? rt->rect() : rt->RectIn(parentRect);
        Affine2 inv;
        // The point is taken into the object's own space, so rotated and scaled rects need only a
        // plain Contains. A matrix that can't be inverted, as with a scale of zero, counts as not
        // hit.
        inside = m.Invert(inv) && r.Contains(inv.Apply(q.point));
        // This has to come before the children are walked: outside a mask its whole subtree is out
        // of reach, even children that stick out of the rect.
        if (rt->isMask() && !inside) return;
        if (rt->isRaycastTarget() && inside) q.best = &go;
    }
    // Children come after their parent's own test, so a child hit replaces the parent. Below an
    // object without a RectTransform they get a default Rect as parent rect, while the transform
    // chain goes on.
    for (size_t i = 0; i < t.children().size(); ++i) Walk(*t.children()[i], m, r, false, q);
}

}  // namespace

EventSystem& EventSystem::current() { return Engine::Current().Service<EventSystem>(); }

GameObject* EventSystem::RaycastTopmost(const Vector2& screenPoint) const {
    UIRegistry* reg = UIRegistry::Find();
    if (!reg) return nullptr;
    const auto& canvases = reg->canvases();
    // Backwards, with the first canvas that has a hit ending the search, so the result is topmost
    // only if the list is in draw order. The decrement inside the test lets the unsigned index
    // stop after 0.
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* c = canvases[i];
        // A nested canvas is reached through the walk of its root; starting there as well would
        // treat it as a root with an identity transform.
        if (!c->isRootCanvas()) continue;
        HitQuery q{c->ScreenToCanvasPoint(screenPoint)};
        Walk(c->transform(), Affine2{}, Rect{}, true, q);
        if (q.best) return q.best;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    const InputState& in = InputState::Get();
    return in.present && RaycastTopmost(in.position) != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Tested before the same-object check, so even reselecting the current object from a select or
    // deselect handler is refused.
    if (selecting_) {
        Log::Error("EventSystem: SetSelectedGameObject called while a selection change is being delivered");
        return;
    }
    if (selected_.get() == go) return;
    selecting_ = true;
    base_.Reset();
    base_.selectedObject = selected_;
    // selected_ changes only after this call, so a deselect handler still reads the old object as
    // the current selection; a select handler reads the new one.
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.OnDeselect(base_); });
    selected_ = go;
    base_.Reset();
    base_.selectedObject = selected_;
    ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(base_); });
    selecting_ = false;
}

void EventSystem::OnSceneLoaded(std::string_view) {
    // The objects the pointer knew are gone; a finger still down must be lifted first.
    pointer_.pointerEnter = pointer_.pointerPress = pointer_.rawPointerPress = pointer_.pointerDrag = nullptr;
    pointer_.dragging = pointer_.eligibleForClick = false;
    // Without an active press the later release and drag are ignored until a new press comes in.
    // No up or end drag is sent here.
    pressActive_ = false;
}

void EventSystem::OnInput() {
    InputState& in = InputState::Get();
    // Everything below reads this frame's values, so they must be latched first; Latch does
    // nothing if it has already run in this frame.
    in.Latch();

    if (!enabled_) {
        if (pressActive_) EndPress();
        HandleEnterExit(nullptr);
        // Keeps following the pointer while switched off, so the first delta after switching on
        // isn't a jump across all the movement in between.
        pointer_.position = in.position;
        return;
    }

    if (GameObject* sel = selected_.get()) {
        base_.Reset();
        base_.selectedObject = selected_;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(base_); });
    }
    if (!in.present) return;

    pointer_.delta = in.position - pointer_.position;
    pointer_.position = in.position;
    pointer_.button = PointerButton::Left;
    GameObject* hit = RaycastTopmost(in.position);
    pointer_.pointerCurrentRaycast = hit;

    // Enter goes out before the press, so an object has been entered by the time it gets its down.
    // Drag comes last and needs the press data set just before.
    if (hit != pointer_.pointerEnter.get()) HandleEnterExit(hit);
    if (in.pressedThisFrame) ProcessPress(hit);
    if (in.releasedThisFrame && pressActive_) ProcessRelease(hit);
    if (in.down && pressActive_) ProcessDrag();

    // Sent to the same hit as the press steps. The delta is zeroed afterwards so that later
    // events, which share pointer_, carry no old wheel movement.
    if (in.scroll != Vector2(0.f)) {
        pointer_.Reset();
        pointer_.scrollDelta = in.scroll;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(pointer_); });
        pointer_.scrollDelta = Vector2(0.f);
    }
}

void EventSystem::ProcessPress(GameObject* hit) {
    PointerEventData& p = pointer_;
    pressActive_ = true;
    p.Reset();
    p.eligibleForClick = true;
    p.delta = Vector2(0.f);
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = hit;

    // Selection changes before the down is sent, so the deselect and select handlers run ahead of
    // OnPointerDown. With no select handler found, null is passed on and clears the selection.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    if (selectHandler != selected_.get()) SetSelectedGameObject(selectHandler);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    const float now = static_cast<float>(Engine::Current().time().unscaledTime);
    // The gap is measured from the previous press, not from the first. With 0.3, presses on one
    // object at 1.0, 1.2 and 1.4 count 1, 2, 3; another at 1.8 is 0.4 later and starts again at 1.
    if (pressed && lastPressed_.Is(pressed) && lastPressed_ && now - p.clickTime < multiClickTime)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    lastPressed_ = pressed;

    p.pointerPress = pressed;
    p.rawPointerPress = hit;
    // Chosen once at the press and kept, so the drag stays with this object wherever the pointer
    // goes.
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* d = p.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::ProcessRelease(GameObject* hit) {
    PointerEventData& p = pointer_;
    // pointerPress is read right after this, so Reset has to leave the press fields alone.
    p.Reset();
    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    // Looked up from what is under the pointer now. Released over another object, the handler
    // differs from the pressed one and no click is sent.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    GameObject* pressed = p.pointerPress.get();
    if (pressed && pressed == clickHandler && p.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    else if (p.pointerDrag && p.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(p); });
    p.eligibleForClick = false;
    // Kept through the up and click handlers above, which read it; cleared now.
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    // End drag follows click or drop, and dragging and pointerDrag are cleared only after it, so
    // those handlers can still read them.
    if (p.pointerDrag && p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.dragging = false;
    p.pointerDrag = nullptr;
    pressActive_ = false;
}

void EventSystem::EndPress() {
    PointerEventData& p = pointer_;
    p.Reset();
    // Cleared before the up is sent, so the handler can see that no click will follow.
    p.eligibleForClick = false;
    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    if (p.pointerDrag && p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.pointerPress = p.rawPointerPress = p.pointerDrag = nullptr;
    p.dragging = false;
    pressActive_ = false;
}

void EventSystem::ProcessDrag() {
    PointerEventData& p = pointer_;
    GameObject* drag = p.pointerDrag.get();
    if (!drag || !p.IsPointerMoving()) return;
    if (!p.dragging) {
        const Vector2 moved = p.position - p.pressPosition;
        const float t = pixelDragThreshold;
        // Compares squares to spare a root. With a threshold of 10, a move of (6, 7) gives 85 <
        // 100 and waits, while (6, 8) gives 100 and begins the drag. Once dragging is set, the
        // distance no longer matters.
        if (p.useDragThreshold && glm::dot(moved, moved) < t * t) return;
        p.Reset();
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
    }
    // True at most once per press, since pointerPress is cleared inside. Dropping the click as
    // well keeps a button inside a scrolled list from firing when the list is dragged.
    if (!p.pointerPress.Is(drag) && p.pointerPress) {
        p.Reset();
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    // Read again instead of using drag, because the begin-drag and up handlers above may have
    // changed it.
    if (GameObject* d = p.pointerDrag.get()) {
        p.Reset();
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(p); });
    }
}

void EventSystem::HandleEnterExit(GameObject* newEnter) {
    PointerEventData& p = pointer_;
    GameObject* old = p.pointerEnter.get();
    if (old == newEnter) return;
    // The nearest object that is an ancestor of both (or either is null): it and its parents
    // keep the pointer.
    GameObject* common = nullptr;
    // Climbs from the old object and stops at the first one also found above the new one. Going
    // from A/B/C to A/B/D gives B, so C gets an exit, D an enter, and A and B nothing.
    for (GameObject* a = old; a && !common; a = ParentOf(a))
        for (GameObject* b = newEnter; b; b = ParentOf(b))
            if (a == b) {
                common = a;
                break;
            }
    p.Reset();
    for (GameObject* g = old; g && g != common; g = ParentOf(g))
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    // Set between the two loops: exit handlers still see the old object here, enter handlers the
    // new one.
    p.pointerEnter = newEnter;
    for (GameObject* g = newEnter; g && g != common; g = ParentOf(g))
        ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
}

}  // namespace eng
