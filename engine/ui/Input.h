#pragma once
// Pointer, key, wheel and typed-text state for the game to read. The window (or a test) feeds
// it between frames; the input phase of the next frame takes the fed state in, so every reader
// in that frame sees the same values. A press or release is seen for exactly one frame. A quick
// tap fed between two frames is not lost: its press is seen in one frame and its release in the
// next (the state takes in one pointer sample per frame: a press, a release or the latest move).
//
// There is one pointer (the mouse, or the first finger); touchCount and GetTouch(0) describe it
// as a touch while it is down and in the frame it is lifted.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/time/Engine.h"

namespace eng {

enum class KeyCode { W, A, S, D, UpArrow, DownArrow, LeftArrow, RightArrow, Escape };
inline constexpr int kKeyCodeCount = 9;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.f};
    Vector2 deltaPosition{0.f};
    TouchPhase phase = TouchPhase::Canceled;
};

class Input {
public:
    // ---- feeding (window or test) ----
    // Pointer at a screen point (pixels, origin bottom-left, y up), pressed or not.
    static void SetPointer(const Vector2& screenPoint, bool down);
    static void SetKey(KeyCode key, bool down);
    // Mouse wheel movement, summed until the next frame.
    static void AddScroll(const Vector2& delta);
    // Typed text (UTF-8) for the focused input field; '\b' is a backspace, '\n' is Enter.
    static void AddText(std::string_view utf8);

    // ---- reading (this frame) ----
    // Only button 0 (the primary pointer) exists; other buttons read as never pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // Pointer movement since the previous frame.
    static Vector2 pointerDelta();
    // False until the pointer has been fed once.
    static bool pointerPresent();
    static int touchCount();
    // The pointer as a touch; an index out of range is reported and reads as a cancelled touch.
    static Touch GetTouch(int index);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static Vector2 mouseScrollDelta();
    static const std::string& inputString();
};

// The state behind Input, one per Engine.
class InputState : public EngineService {
public:
    static InputState& Get();

    void OnInput() override { Latch(); }
    // Takes the fed state in; runs once per frame, whichever of its users comes first.
    void Latch();

    // Fed state.
    void FeedPointer(const Vector2& p, bool down);
    void FeedKey(KeyCode key, bool down);
    void FeedScroll(const Vector2& d) { pendingScroll_ += d; }
    void FeedText(std::string_view utf8) { pendingText_.append(utf8); }

    // This frame's state.
    bool present = false;
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vector2 position{0.f};
    Vector2 delta{0.f};
    Vector2 scroll{0.f};
    std::string text;
    std::array<bool, kKeyCodeCount> keyHeld{};
    std::array<bool, kKeyCodeCount> keyPressed{};
    std::array<bool, kKeyCodeCount> keyReleased{};

private:
    struct PointerSample {
        Vector2 position;
        bool down;
        bool move;  // no change of the pressed state
    };
    // Pointer samples not taken in yet, one taken per frame. A press or release is a sample of
    // its own at the point it happened; moves in a row coalesce into one sample.
    std::vector<PointerSample> pendingPointer_;
    // Key transitions not taken in yet (at most two per key: a press and a release).
    std::array<std::array<bool, 2>, kKeyCodeCount> pendingKeys_{};
    std::array<int, kKeyCodeCount> pendingKeyCount_{};
    Vector2 pendingScroll_{0.f};
    std::string pendingText_;
    int64_t latchedFrame_ = -1;
};

}  // namespace eng
