#include "support/EngineFixture.h"
#include "engine/ui/Input.h"

using namespace eng;

namespace {

class InputTest : public test::EngineTest {};

TEST_F(InputTest, PressAndReleaseEdgesHoldForExactlyOneFrame) {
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
    EXPECT_EQ(Input::pointerDelta(), Vector2(20, 5));
    Input::SetPointer({30, 25}, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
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

TEST_F(InputTest, HeldKeysWheelAndTypedTextLastTheirFrame) {
    Input::SetKey(KeyCode::W, true);
    Input::AddScroll({0, 1});
    Input::AddScroll({0, 2});
    Input::AddText("ab");
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_EQ(Input::inputString(), "ab");
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::inputString(), "");
    Input::SetKey(static_cast<KeyCode>(99), true);
    EXPECT_TRUE(log.Contains("unknown key"));
}

}  // namespace
