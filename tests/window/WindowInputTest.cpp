// The window's input layer: every SDL mouse event is seen at its own point, one pointer sample a
// frame, so a press queued among moves lands where it was pressed. Needs an X display (CI starts
// Xvfb); skipped where there is none.
#include <gtest/gtest.h>

#ifdef SKARVEL_HAS_WINDOW
#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/WindowApp.h"
#include "engine/ui/Input.h"
#include "support/EngineFixture.h"
#include "window/SdlEvents.h"

namespace {

class WindowInputTest : public test::EngineTest {
protected:
    void Mouse(Uint32 type, eng::Vector2 screen, bool held) { window_test::PushMouse(window, type, screen, held); }
    static bool Near(const eng::Vector2& a, const eng::Vector3& b) {
        return std::fabs(a.x - b.x) <= 1.5f && std::fabs(a.y - b.y) <= 1.5f;
    }

    eng::WindowSession window{*engine};
};

}  // namespace

TEST_F(WindowInputTest, APressAmongMovesInOneFrameLandsWhereItWasPressed) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (CI starts Xvfb; locally run under xvfb-run)";
    const int rc = window.Open({});
    if (rc == eng::kExitNoDisplay) GTEST_SKIP() << "no display to open a window on";
    ASSERT_EQ(rc, 0);
    const eng::Vector2 from{100.f, 200.f}, at{220.f, 400.f}, drag{300.f, 500.f};
    // All queued before one frame: a move, the press, a drag and the release. (The display's own
    // pointer may add a move of its own after them, so nothing is checked past the release.)
    Mouse(SDL_MOUSEMOTION, from, false);
    Mouse(SDL_MOUSEBUTTONDOWN, at, false);
    Mouse(SDL_MOUSEMOTION, drag, true);
    Mouse(SDL_MOUSEBUTTONUP, drag, true);
    struct Frame {
        eng::Vector2 at;
        bool pressed, released;
    };
    const Frame frames[] = {
        {from, false, false},
        {at, true, false},
        {drag, false, false},
        {drag, false, true},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        ASSERT_TRUE(window.Frame(1, false));
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(frames[i].at, eng::Input::mousePosition()))
            << eng::Input::mousePosition().x << ", " << eng::Input::mousePosition().y;
        EXPECT_EQ(eng::Input::GetMouseButtonDown(0), frames[i].pressed);
        EXPECT_EQ(eng::Input::GetMouseButtonUp(0), frames[i].released);
    }
}
#endif
