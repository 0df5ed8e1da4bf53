/*
 * Drives the static Input API with fed pointer, key, wheel and text events and checks what a frame
 * reads back. The tests feed events with calls such as SetPointer and SetKey, then call Step() to
 * run the frame in which the queries reflect them. Edges such as GetMouseButtonDown hold for that
 * one frame, while held state lasts until a release is fed. When a press and its release arrive
 * between two frames, they are spread over successive frames, so the number of Step() calls
 * matters as much as the events.
 */
#include "support/EngineFixture.h"
#include "engine/ui/Input.h"

using namespace eng;

namespace {

class InputTest : public test::EngineTest {};

TEST_F(InputTest, PressAndReleaseEdgesHoldForExactlyOneFrame) {
    // No pointer exists until the first SetPointer call.
    EXPECT_FALSE(Input::pointerPresent());
    Input::SetPointer({10, 20}, true);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::SetPointer({15, 20}, true);
    Input::SetPointer({30, 25}, true);  // moves between frames coalesce
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame's position, not from the previous SetPointer
    // call: (30, 25) minus (10, 20) gives (20, 5), and the stop at (15, 20) leaves no trace.
    EXPECT_EQ(Input::pointerDelta(), Vector2(20, 5));
    Input::SetPointer({30, 25}, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
    // With no touch left, index 0 is out of range: the call still returns a touch, marked
    // Canceled, and logs the index.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(log.Contains("no touch at index 0"));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsSeenOverTwoFrames) {
    Input::SetPointer({5, 5}, true);
    Input::SetPointer({5, 5}, false);
    Input::SetKey(KeyCode::Escape, true);
    Input::SetKey(KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The release was fed before this frame but waits for the next one, so a frame never sees the
    // press and the release together here.
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

// Moves fed around a press or release in the same frame never shift where it lands.
TEST_F(InputTest, APressAndAReleaseLandWhereTheyHappenedAmongMoves) {
    Input::SetPointer({50, 50}, false);
    Step();
    Input::SetPointer({60, 60}, false);   // moved there, then pressed there
    Input::SetPointer({60, 60}, true);
    Input::SetPointer({90, 70}, true);    // dragged on before the next frame
    Input::SetPointer({120, 80}, true);
    Input::SetPointer({120, 80}, false);  // released at the end of the drag
    Input::SetPointer({200, 10}, false);  // and moved away
    struct Frame {
        Vector2 at;
        bool pressed, released, held;
    };
    // Six events need five frames. The move to (60, 60) comes first, then the press alone, then
    // both drag moves merged at (120, 80), then the release, then the move away. The sixth frame
    // has nothing left to take and repeats the last position without edges.
    const Frame frames[] = {
        {{60, 60}, false, false, false},
        {{60, 60}, true, false, true},
        {{120, 80}, false, false, true},
        {{120, 80}, false, true, false},
        {{200, 10}, false, false, false},
        {{200, 10}, false, false, false},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        Step();
        SCOPED_TRACE(i);
        EXPECT_EQ(Input::mousePosition(), Vector3(frames[i].at.x, frames[i].at.y, 0));
        EXPECT_EQ(Input::GetMouseButtonDown(0), frames[i].pressed);
        EXPECT_EQ(Input::GetMouseButtonUp(0), frames[i].released);
        EXPECT_EQ(Input::GetMouseButton(0), frames[i].held);
    }
}

TEST_F(InputTest, HeldKeysWheelAndTypedTextLastTheirFrame) {
    Input::SetKey(KeyCode::W, true);
    Input::AddScroll({0, 1});
    Input::AddScroll({0, 2});
    Input::AddText("ab");
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    // Scroll fed between two frames adds up, 1 + 2 = 3, and drops back to zero in the next frame.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_EQ(Input::inputString(), "ab");
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::inputString(), "");
    // 99 is cast to a key the input does not know. The report is expected straight from the call,
    // with no Step() in between.
    Input::SetKey(static_cast<KeyCode>(99), true);
    EXPECT_TRUE(log.Contains("unknown key"));
}

}  // namespace
