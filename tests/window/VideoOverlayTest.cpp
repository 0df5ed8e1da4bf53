// The window's rewarded-video overlay, driven by SDL events in the window's queue: it covers the
// game while a video is on screen, its "close" and "watched" buttons end the video with their
// outcome, and no pointer event reaches the game while it is up. Needs an X display (CI starts
// Xvfb); skipped where there is none.
#include <gtest/gtest.h>

#ifdef SKARVEL_HAS_WINDOW
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AdService.h"
#include "engine/render/TestPattern.h"
#include "engine/render/VideoOverlay.h"
#include "engine/render/WindowApp.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "support/EngineFixture.h"
#include "window/Png.h"
#include "window/SdlEvents.h"

namespace {

namespace fs = std::filesystem;

class VideoOverlayTest : public test::EngineTest {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no X display (CI starts Xvfb; locally run under xvfb-run)";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        eng::RegisterTestPatternScene(*engine);
        ASSERT_TRUE(engine->LoadScene(eng::kTestPatternScene));
        const int rc = window.Open({});
        if (rc == eng::kExitNoDisplay) GTEST_SKIP() << "no display to open a window on";
        ASSERT_EQ(rc, 0);
        // The display's own first pointer events (entering the window) are read before the test's.
        for (int i = 0; i < 3; ++i) window.Frame(1, false);
        ads().rewardedVideoEnded.Add(nullptr, [this] { heard.push_back("ended"); });
        ads().rewardedVideoRewarded.Add(nullptr, [this](int amount, const std::string& name) {
            heard.push_back("rewarded " + std::to_string(amount) + " " + name);
        });
        ads().rewardedVideoClosed.Add(nullptr, [this] { heard.push_back("closed"); });
        ads().rewardedVideoShowFailed.Add(nullptr, [this](const eng::AdError& e) { heard.push_back(e.description); });
    }
    void TearDown() override {
        session.reset();  // its sound leaves the engine before the engine goes
        unsetenv("SDL_AUDIODRIVER");
        test::EngineTest::TearDown();
    }

    eng::AdService& ads() { return engine->Service<eng::AdService>(); }
    static eng::VideoOverlayButtons buttons() {
        return eng::VideoOverlayLayout(eng::Screen::width(), eng::Screen::height());
    }
    // Shows a video and runs the frame that opens it.
    void ShowVideo() {
        ads().ShowRewardedVideo("test");
        ASSERT_TRUE(window.Frame());
        ASSERT_TRUE(ads().rewardedVideoShowing());
    }
    void Mouse(Uint32 type, const eng::Vector2& screen) {
        if (type != SDL_MOUSEMOTION) held_ = type == SDL_MOUSEBUTTONDOWN;
        window_test::PushMouse(window, type, screen, held_);
    }
    void Finger(Uint32 type, const eng::Vector2& screen) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.windowID = window.windowId();
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = screen.x / static_cast<float>(eng::Screen::width());
        e.tfinger.y = 1.f - screen.y / static_cast<float>(eng::Screen::height());
        e.tfinger.pressure = 1.f;
        SDL_PushEvent(&e);
    }
    // A press and a release at one point (by the mouse or a finger), a frame each; true when
    // the game saw neither.
    bool Click(const eng::Vector2& screen, bool finger = false) {
        bool seen = false;
        finger ? Finger(SDL_FINGERDOWN, screen) : Mouse(SDL_MOUSEBUTTONDOWN, screen);
        window.Frame(1, false);
        seen |= GameSawPointer();
        finger ? Finger(SDL_FINGERUP, screen) : Mouse(SDL_MOUSEBUTTONUP, screen);
        window.Frame(1, false);
        seen |= GameSawPointer();
        return !seen;
    }
    bool GameSawPointer() const {
        return eng::Input::GetMouseButton(0) || eng::Input::GetMouseButtonDown(0) || eng::Input::GetMouseButtonUp(0) ||
               eng::Input::touchCount() > 0;
    }

    std::unique_ptr<eng::WindowSession> session = std::make_unique<eng::WindowSession>(*engine);
    eng::WindowSession& window = *session;
    std::vector<std::string> heard;

private:
    bool held_ = false;
};

}  // namespace

TEST_F(VideoOverlayTest, ItsButtonsEndTheVideoWithTheirOutcome) {
    struct Case {
        const char* button;
        bool finger;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"watched", false, {"ended", "rewarded 1 Reward", "closed"}},
        {"close", false, {"closed"}},
        {"watched", true, {"ended", "rewarded 1 Reward", "closed"}},
        {"close", true, {"closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.finger ? " by a finger" : " by the mouse"));
        heard.clear();
        ShowVideo();
        const eng::Rect r = std::string(c.button) == "close" ? buttons().close : buttons().watched;
        EXPECT_TRUE(Click(r.center(), c.finger)) << "the click went to the game";
        EXPECT_FALSE(ads().rewardedVideoShowing());
        window.Frame(1, false);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(VideoOverlayTest, CoversTheGameAndKeepsEveryPointerEventFromIt) {
    Mouse(SDL_MOUSEMOTION, {60.f, 80.f});
    window.Frame(1, false);
    ShowVideo();
    const eng::Vector3 rest = eng::Input::mousePosition();  // where the game last saw the pointer

    const fs::path png = fs::path(::testing::TempDir()) / ("skarvel-video-" + std::to_string(getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(window.Screenshot(png, error)) << error;
    window_test::Pixels shot;
    ASSERT_TRUE(window_test::LoadPng(png, shot, error)) << error;
    const auto pixel = [&](const eng::Vector2& screen) {
        return shot.at(static_cast<int>(screen.x), shot.h - 1 - static_cast<int>(screen.y));
    };
    // The scene's magenta marker lies under the dark cover; each button shows its own face.
    const float s = std::min(eng::Screen::width() / 1080.f, eng::Screen::height() / 1920.f);
    const eng::Vector2 marker{eng::Screen::width() * 0.5f + (eng::kTestMarkerX + eng::kTestMarkerW * 0.5f) * s,
                              eng::Screen::height() * 0.5f + (eng::kTestMarkerY + eng::kTestMarkerH * 0.5f) * s};
    const unsigned char* under = pixel(marker);
    EXPECT_TRUE(under[0] < 50 && under[2] < 50) << "the marker shows through the cover";
    // (Looked at above the label, on the button's face.)
    const auto face = [&](const eng::Rect& r) { return pixel(r.center() + eng::Vector2(0.f, r.height * 0.4f)); };
    const unsigned char* close = face(buttons().close);
    const unsigned char* watched = face(buttons().watched);
    EXPECT_GT(close[0] + close[1] + close[2], 200) << "no close button";
    EXPECT_GT(watched[1], watched[0] + 60) << "no green watched button";
    if (!HasFailure()) fs::remove(png);

    // Clicks, drags and the wheel on the cover away from the buttons: the video plays on, and
    // the game sees no press, no release and no move. Past the headless second, it is still on.
    const eng::Vector2 away = buttons().close.center() + eng::Vector2(0.f, buttons().close.height * 2.f);
    EXPECT_TRUE(Click(away));
    Mouse(SDL_MOUSEBUTTONDOWN, away);
    Mouse(SDL_MOUSEMOTION, away + eng::Vector2(40.f, 40.f));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = window.windowId();
    wheel.wheel.y = 1;
    SDL_PushEvent(&wheel);
    window.Frame(1, false);
    EXPECT_FALSE(GameSawPointer());
    Mouse(SDL_MOUSEBUTTONUP, away + eng::Vector2(40.f, 40.f));
    for (int i = 0; i < 12; ++i) window.Frame(10, false);
    EXPECT_FALSE(GameSawPointer());
    EXPECT_EQ(eng::Input::mouseScrollDelta().y, 0.f);
    EXPECT_EQ(eng::Input::mousePosition(), rest);
    EXPECT_TRUE(ads().rewardedVideoShowing());
    EXPECT_TRUE(heard.empty());

    // Once it is answered, the pointer is the game's again.
    EXPECT_TRUE(Click(buttons().close.center()));
    Mouse(SDL_MOUSEBUTTONDOWN, away);
    window.Frame(1, false);
    EXPECT_TRUE(eng::Input::GetMouseButtonDown(0));
    EXPECT_EQ(heard, std::vector<std::string>{"closed"});
}

TEST_F(VideoOverlayTest, APressHeldWhenTheVideoOpensIsLetGoAndItsReleaseAnswersNothing) {
    const eng::Rect watched = buttons().watched;
    Mouse(SDL_MOUSEBUTTONDOWN, watched.center());
    window.Frame(1, false);
    ASSERT_TRUE(eng::Input::GetMouseButtonDown(0));
    ShowVideo();
    EXPECT_TRUE(eng::Input::GetMouseButtonUp(0)) << "the press stays held under the overlay";
    EXPECT_FALSE(eng::Input::GetMouseButton(0));
    // The press began before the overlay: its release over "watched" is no answer.
    Mouse(SDL_MOUSEBUTTONUP, watched.center());
    window.Frame(1, false);
    window.Frame(1, false);
    EXPECT_FALSE(eng::Input::GetMouseButtonUp(0));
    EXPECT_TRUE(ads().rewardedVideoShowing());
    EXPECT_TRUE(heard.empty());
}
#endif
