/*
 * Simulated gestures set the pointer in Input and then step the engine, so each press, move or
 * release is seen by a frame of its own. The public gestures first check that the engine is idle,
 * and the clicks find the object under the point by raycast before any stepping. Since stepping
 * runs whole frames, listeners and other game code may change the scene before a gesture returns.
 */
#include "engine/ui/Simulate.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {
namespace {
bool BetweenFrames(const char* what) {
    if (Engine::Current().phase() == FramePhase::Idle) return true;
    Log::Error("ui::", what, " steps the engine and cannot run inside a frame");
    return false;
}
}  // namespace

bool ScreenPointOf(const GameObject& widget, Vector2& screenPoint) {
    const RectTransform* rt = widget.GetComponent<RectTransform>();
    return rt && RectTransformUtility::RectCenterToScreenPoint(*rt, screenPoint);
}

namespace {
// Nothing runs between now and the next frame's input phase, so this is what a press fed now hits.
GameObject* PressTarget(const Vector2& screenPoint) {
    EventSystem& es = EventSystem::current();
    return es.enabled() ? es.RaycastTopmost(screenPoint) : nullptr;
}

// Takes two frames: the button has to be seen down in one and up in the next, as a press and
// release set before a single step would leave only the release.
void PressAndRelease(const Vector2& screenPoint) {
    Engine& e = Engine::Current();
    Input::SetPointer(screenPoint, true);
    e.Step();
    Input::SetPointer(screenPoint, false);
    e.Step();
}
}  // namespace

GameObject* ClickAt(const Vector2& screenPoint) {
    if (!BetweenFrames("ClickAt")) return nullptr;
    // Held through an ObjectPtr because the frames stepped below may destroy the object that was
    // hit.
    const ObjectPtr<GameObject> hit(PressTarget(screenPoint));
    PressAndRelease(screenPoint);
    return hit.get();
}

bool Click(GameObject& widget) {
    if (!BetweenFrames("Click")) return false;
    if (!widget.activeInHierarchy()) {
        Log::Error("ui::Click: '", widget.name(), "' is not shown");
        return false;
    }
    Vector2 p;
    if (!ScreenPointOf(widget, p)) {
        Log::Error("ui::Click: '", widget.name(), "' has no rect under a canvas");
        return false;
    }
    // The hit object is looked at only before the press is fed; the result is kept as a bool, so
    // it stays valid if the click destroys the object.
    const GameObject* hit = PressTarget(p);
    const bool reached = hit && hit->transform().IsChildOf(widget.transform());
    if (!reached)
        Log::Warning("ui::Click: the press on '", widget.name(), "' hits ", hit ? "'" + hit->name() + "'" : "nothing",
                     " instead");
    // The press is sent even when something else covers the widget, so that other object gets the
    // click and the caller gets false.
    PressAndRelease(p);
    return reached;
}

GameObject* FindByPath(std::string_view path) {
    const size_t slash = path.find('/');
    // For "Canvas/Panel/Bt" this looks up "Canvas" and leaves "Panel/Bt" to the child search;
    // without a slash the whole path is the name.
    GameObject* root = GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
}

bool Click(std::string_view path) {
    GameObject* go = FindByPath(path);
    if (!go) {
        Log::Error("ui::Click: no object at '", path, "'");
        return false;
    }
    return Click(*go);
}

void Drag(const Vector2& from, const Vector2& to, int moveFrames) {
    if (!BetweenFrames("Drag")) return;
    Engine& e = Engine::Current();
    moveFrames = std::max(1, moveFrames);
    Input::SetPointer(from, true);
    e.Step();
    for (int i = 1; i <= moveFrames; ++i) {
        // From (0, 0) to (80, 0) in 8 moves this gives x = 10, 20 and so on to 80. The last move
        // lands on the end point with the button still down, so the release comes without further
        // movement. With the press and release, the drag takes moveFrames + 2 frames.
        Input::SetPointer(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moveFrames)), true);
        e.Step();
    }
    Input::SetPointer(to, false);
    e.Step();
}

}  // namespace eng::ui
