#pragma once
// Turns the pointer state of Input into UI events, in the input phase of each frame (so UI
// handlers run before any Update of that frame).
//
// Each frame, in this order: the selected object gets its update-selected event; the pointer's
// enter and exit follow the object under it; a press goes to the topmost raycast target under
// the pointer (down, or the click handler when nothing takes the down; the drag handler is
// prepared); a release sends up, then click when the pointer is still over the pressed object's
// click handler (else drop on a drag), then end drag; a moving pressed pointer begins a drag
// past the drag threshold, then drags. When a drag begins on something else than the pressed
// object, the pressed object gets its up and no click. Wheel movement goes to scroll handlers.
// A press also selects the nearest select handler under the pointer (or clears the selection).
#include "engine/time/Engine.h"
#include "engine/ui/EventData.h"

namespace eng {

class EventSystem : public EngineService {
public:
    static EventSystem& current();

    // Screen pixels the pointer moves before a drag begins.
    float pixelDragThreshold = 10.f;
    // Presses closer together than this (unscaled seconds) on one object count up clickCount.
    float multiClickTime = 0.3f;

    // The switch for all UI input. While off no event is delivered; a press under way ends at
    // the next frame (up and end drag, no click) and the pointer exits what it was over.
    bool enabled() const { return enabled_; }
    void set_enabled(bool on) { enabled_ = on; }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old object and select to the new one. Refused (with an error) while
    // a select or deselect is being delivered.
    void SetSelectedGameObject(GameObject* go);

    // True when a raycast target of an enabled canvas is under the pointer now (whether UI
    // input is switched on or not).
    bool IsPointerOverGameObject() const;
    // The topmost raycast target under a screen point, or null.
    GameObject* RaycastTopmost(const Vector2& screenPoint) const;
    // The pointer's event data as of the last input phase.
    const PointerEventData& pointerEventData() const { return pointer_; }

    void OnInput() override;
    void OnSceneLoaded(std::string_view) override;

private:
    void ProcessPress(GameObject* hit);
    void ProcessRelease(GameObject* hit);
    void ProcessDrag();
    void HandleEnterExit(GameObject* newEnter);
    void EndPress();

    PointerEventData pointer_;
    BaseEventData base_;
    ObjectPtr<GameObject> selected_;
    ObjectPtr<GameObject> lastPressed_;  // for clickCount
    bool enabled_ = true;
    bool selecting_ = false;
    bool pressActive_ = false;  // we saw the press that the pointer is held for
};

}  // namespace eng
