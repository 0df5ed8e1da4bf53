#pragma once
// Pointer and selection events, the handler interfaces a component implements to receive them,
// and the helpers that deliver them.
//
// An event goes to the hit object, or bubbles up to its nearest parent with an enabled,
// active component implementing that event's interface; every such component on that one object
// receives it. A handler that throws is reported and the frame goes on.
#include <exception>

#include "engine/platform/Guarded.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // A handler marks the event as dealt with.
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }
    // The selected object when the event was sent.
    ObjectPtr<GameObject> selectedObject;

private:
    bool used_ = false;
};

enum class PointerButton { Left, Right, Middle };
enum class MoveDirection { Left, Up, Right, Down, None };

class PointerEventData : public BaseEventData {
public:
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position{0.f};       // screen pixels
    Vector2 delta{0.f};          // since the previous frame
    Vector2 pressPosition{0.f};  // where the pointer went down
    Vector2 scrollDelta{0.f};
    ObjectPtr<GameObject> pointerEnter;          // the object under the pointer that took the enter
    ObjectPtr<GameObject> pointerPress;          // the object that took the press (or will take the click)
    ObjectPtr<GameObject> rawPointerPress;       // the object hit by the press
    ObjectPtr<GameObject> pointerDrag;           // the object taking the drag
    ObjectPtr<GameObject> pointerCurrentRaycast; // the topmost raycast target under the pointer now
    ObjectPtr<GameObject> pointerPressRaycast;   // the topmost raycast target when it went down
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.f;  // unscaled time of the last click
    bool IsPointerMoving() const { return delta != Vector2(0.f); }
};

class AxisEventData : public BaseEventData {
public:
    Vector2 moveVector{0.f};
    MoveDirection moveDir = MoveDirection::None;
};

// ---- handler interfaces ----
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
struct IUpdateSelectedHandler { virtual ~IUpdateSelectedHandler() = default; virtual void OnUpdateSelected(BaseEventData& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect(BaseEventData& e) = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect(BaseEventData& e) = 0; };
struct IMoveHandler { virtual ~IMoveHandler() = default; virtual void OnMove(AxisEventData& e) = 0; };
struct ISubmitHandler { virtual ~ISubmitHandler() = default; virtual void OnSubmit(BaseEventData& e) = 0; };
struct ICancelHandler { virtual ~ICancelHandler() = default; virtual void OnCancel(BaseEventData& e) = 0; };

// ---- delivery ----
namespace ExecuteEvents {

namespace detail {
template <class F>
void Guarded(const Component& c, F&& f) {
    eng::Guarded(std::forward<F>(f), "UI event handler on '", c.name(), "'");
}
}  // namespace detail

// Handler H on an object: an active and enabled component implementing it.
template <class H>
bool CanHandle(const GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (const auto& c : go.components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// Calls `call(handler)` on every active, enabled component of `go` implementing H.
// True when at least one received it.
template <class H, class F>
bool Execute(GameObject* go, F&& call) {
    if (!go || !go->activeInHierarchy()) return false;
    bool any = false;
    const ObjectPtr<GameObject> alive(go);
    // By index and re-checked: a handler may add components to its object, or destroy it.
    for (size_t i = 0; alive && i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (H* h = dynamic_cast<H*>(c)) {
            any = true;
            detail::Guarded(*c, [&] { call(*h); });
        }
    }
    return any;
}

// The object itself or its nearest parent that can handle H; null if none.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
        if (CanHandle<H>(*g)) return g;
    return nullptr;
}

// Delivers to GetEventHandler<H>(go); returns the object that handled it, or null.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, std::forward<F>(call));
    return target;
}

}  // namespace ExecuteEvents

}  // namespace eng
