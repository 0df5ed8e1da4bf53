/*
 * Queues what is fed between frames and turns it into one steady state per frame. The Feed methods
 * only touch the pending members; Latch moves them into the public ones, which the static Input
 * readers return. Pointer samples and key changes are taken one per frame, while wheel and text
 * are taken whole.
 */
#include "engine/ui/Input.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
size_t KeyIndex(KeyCode k) { return static_cast<size_t>(k); }
// KeyIndex is used on fixed-size arrays, so every key passed in from outside goes through this
// first.
bool ValidKey(KeyCode k) { return static_cast<int>(k) >= 0 && static_cast<int>(k) < kKeyCodeCount; }
}  // namespace

InputState& InputState::Get() { return Engine::Current().Service<InputState>(); }

void InputState::FeedPointer(const Vector2& p, bool isDown) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        Log::Error("Input::SetPointer: the point must be finite");
        return;
    }
    // Compared with the newest queued sample, not the latched state, which may be several samples
    // behind. Down, three moves and up between two frames become three samples, taken in over
    // three frames: press, latest move, release.
    const bool wasDown = pendingPointer_.empty() ? down : pendingPointer_.back().down;
    if (wasDown != isDown)
        pendingPointer_.push_back({p, isDown, false});  // a press or release keeps its own point
    else if (!pendingPointer_.empty() && pendingPointer_.back().move)
        pendingPointer_.back().position = p;  // moves in a row: only the latest point matters
    else
        pendingPointer_.push_back({p, isDown, true});
}

void InputState::FeedKey(KeyCode key, bool isDown) {
    if (!ValidKey(key)) {
        Log::Error("Input::SetKey: unknown key ", static_cast<int>(key));
        return;
    }
    const size_t k = KeyIndex(key);
    int& n = pendingKeyCount_[k];
    const bool last = n > 0 ? pendingKeys_[k][static_cast<size_t>(n - 1)] : keyHeld[k];
    // Repeats are dropped, so the queued states of a key alternate and each one is a real change.
    if (last == isDown) return;
    if (n < 2) {
        pendingKeys_[k][static_cast<size_t>(n++)] = isDown;
    } else {
        // Press, release, press (or the reverse) before a frame: the last two cancel out.
        n = 1;
    }
}

void InputState::Latch() {
    const int64_t frame = Engine::Current().time().frameCount;
    // A second run in the same frame would clear the press and release flags and take the next
    // sample, so readers in one frame would disagree.
    if (frame == latchedFrame_) return;
    latchedFrame_ = frame;

    // Pointer: at most one press or release per frame.
    pressedThisFrame = releasedThisFrame = false;
    Vector2 before = position;
    if (!pendingPointer_.empty()) {
        const PointerSample s = pendingPointer_.front();
        pendingPointer_.erase(pendingPointer_.begin());
        if (!present) {
            present = true;
            before = s.position;  // the first point is no movement from the origin
        }
        position = s.position;
        // Both flags compare the sample with the old down, so they must be set before it is
        // overwritten. A move sample sets neither.
        pressedThisFrame = s.down && !down;
        releasedThisFrame = !s.down && down;
        down = s.down;
    }
    // Zero when no sample was waiting, as position is then unchanged.
    delta = position - before;

    for (size_t k = 0; k < static_cast<size_t>(kKeyCodeCount); ++k) {
        keyPressed[k] = keyReleased[k] = false;
        int& n = pendingKeyCount_[k];
        if (n == 0) continue;
        // Takes the oldest change and shifts the other forward. A tap queued as true, false gives
        // keyPressed in this frame and keyReleased in the next.
        const bool next = pendingKeys_[k][0];
        pendingKeys_[k][0] = pendingKeys_[k][1];
        --n;
        keyPressed[k] = next && !keyHeld[k];
        keyReleased[k] = !next && keyHeld[k];
        keyHeld[k] = next;
    }

    scroll = pendingScroll_;
    pendingScroll_ = Vector2(0.f);
    // After the swap pendingText_ holds last frame's text, which would come back next frame if it
    // weren't cleared.
    text.swap(pendingText_);
    pendingText_.clear();
}

// ---- Input ----

void Input::SetPointer(const Vector2& p, bool down) { InputState::Get().FeedPointer(p, down); }
void Input::SetKey(KeyCode key, bool down) { InputState::Get().FeedKey(key, down); }
void Input::AddScroll(const Vector2& d) { InputState::Get().FeedScroll(d); }
void Input::AddText(std::string_view utf8) { InputState::Get().FeedText(utf8); }

bool Input::GetMouseButton(int button) { return button == 0 && InputState::Get().down; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && InputState::Get().pressedThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && InputState::Get().releasedThisFrame; }
Vector3 Input::mousePosition() {
    const Vector2 p = InputState::Get().position;
    return {p.x, p.y, 0.f};
}
Vector2 Input::pointerDelta() { return InputState::Get().delta; }
bool Input::pointerPresent() { return InputState::Get().present; }

int Input::touchCount() {
    const InputState& s = InputState::Get();
    // The release frame still counts, though down is already false, so that a reader gets to see
    // the Ended phase.
    return s.down || s.releasedThisFrame ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const InputState& s = InputState::Get();
    Touch t;
    if (index != 0 || !(s.down || s.releasedThisFrame)) {
        Log::Error("Input::GetTouch: no touch at index ", index);
        return t;
    }
    t.position = s.position;
    t.deltaPosition = s.delta;
    // Press and release are tested before movement, so a touch that also moved in that frame still
    // reads as Began or Ended.
    if (s.pressedThisFrame)
        t.phase = TouchPhase::Began;
    else if (s.releasedThisFrame)
        t.phase = TouchPhase::Ended;
    else if (s.delta != Vector2(0.f))
        t.phase = TouchPhase::Moved;
    else
        t.phase = TouchPhase::Stationary;
    return t;
}

bool Input::GetKey(KeyCode key) { return ValidKey(key) && InputState::Get().keyHeld[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && InputState::Get().keyPressed[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && InputState::Get().keyReleased[KeyIndex(key)]; }
Vector2 Input::mouseScrollDelta() { return InputState::Get().scroll; }
const std::string& Input::inputString() { return InputState::Get().text; }

}  // namespace eng
