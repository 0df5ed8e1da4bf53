#pragma once
// Boots an Engine headless for a test, with everything process-wide pinned down: a fresh data
// folder of its own, a fixed random seed, a frozen clock, a fixed language, a reachable
// network and the log captured. Tests step frames or seconds, wait for work on other threads
// (HTTP), find objects by their path of names and drive the UI.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/Math.h"
#include "engine/time/Engine.h"

namespace test {

struct HarnessOptions {
    uint32_t seed = 1234;
    eng::SystemLanguage language = eng::SystemLanguage::English;
    eng::NetworkReachability reachability = eng::NetworkReachability::ReachableViaLocalAreaNetwork;
    // The clock is frozen here (UTC) with this local offset; nullopt keeps the system clock.
    std::optional<eng::DateTime> utcNow = eng::DateTime(2026, 3, 2, 9, 30, 0, eng::DateTimeKind::Utc);
    eng::TimeSpan localOffset = eng::TimeSpan::FromHours(8);
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    // Ends the Engine first (so no callback runs later), then puts every setting back and
    // removes the data folder.
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    eng::Engine& engine() { return *engine_; }
    // Registers the scene and loads it at once.
    void LoadScene(std::string name, std::function<void()> builder);
    // How the logo screen comes up in a booted game.
    enum class LogoScreen {
        // Shown over the main menu but switched off before it starts: it sends no version check
        // and draws and takes nothing, so the menu under it can be driven (tests of other screens).
        Inert,
        // As in the app: the version check, the tap area and the login behind it.
        Live,
    };
    // Sets the game up (SetUpGame: panel classes, templates, scenes) and loads "Main": the app root with its
    // managers, canvas and panels. False when a configuration table stopped the start-up.
    bool BootGame(LogoScreen logo = LogoScreen::Inert);
    // Ends the Engine as quitting the game would and starts a new one on the same data folder,
    // with the preference file read again, as at a fresh start; BootGame comes next.
    void Restart();

    // ---- time ----
    void Step(int frames = 1) { engine_->RunFrames(frames); }
    void RunFor(float seconds) { engine_->RunFor(seconds); }
    // Steps frames until `done` holds, giving other threads a moment of wall time between
    // frames; false if `wallSeconds` pass first.
    bool StepUntil(const std::function<bool()>& done, float wallSeconds = 5.f);

    // ---- settings ----
    void SetClock(eng::DateTime utc);
    void SetLocalOffset(eng::TimeSpan offset);
    void SetSeed(uint32_t seed);
    void SetLanguage(eng::SystemLanguage language);
    void SetReachability(eng::NetworkReachability reachability);

    eng::LogCapture& log() { return *log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // ---- objects and UI ----
    // The object at a path of names from a root object ("Canvas/Panel_UIMain/Bt_Start"),
    // active or not; null if there is none.
    static eng::GameObject* Find(std::string_view path);

    // The pointer goes down on the centre of the widget at `path` in one frame and up in the
    // next, through the input service and the event system, as a finger would: whatever is
    // drawn on top of the widget there takes the click. Fails when the widget is missing,
    // hidden or not under a canvas.
    ::testing::AssertionResult Click(std::string_view path);
    // Presses on the widget's centre, moves by `delta` (canvas units) over `frames` frames and
    // releases there.
    ::testing::AssertionResult Drag(std::string_view path, const eng::Vector2& delta, int frames = 10);
    // Presses on the centre of the Joystick's area at `path` and holds it pushed toward
    // `direction` (length 1 = the edge of its ring, longer is clamped) for `seconds` of frames,
    // then lets go unless told to keep holding (ReleasePointer() lets go later).
    ::testing::AssertionResult HoldStick(std::string_view path, const eng::Vector2& direction, float seconds,
                                         bool release = true);
    // Lifts the pointer where it is and steps one frame.
    void ReleasePointer();

private:
    // The widget's centre on the screen and its canvas's pixels per canvas unit.
    ::testing::AssertionResult Locate(std::string_view path, eng::Vector2& centre, float& scale) const;

    std::unique_ptr<eng::LogCapture> log_;
    eng::Vector2 pointer_{0.f};
    std::filesystem::path dataDir_;
    std::unique_ptr<eng::Engine> engine_;
};

// A gtest fixture owning a Harness with the default options.
class HarnessTest : public ::testing::Test {
protected:
    Harness h;
};

}  // namespace test
