// skarvel: builds the game scene and runs the frame loop, headless or in a window.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "game/SetUpGame.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/time/Application.h"
#include "engine/time/Engine.h"
#if SKARVEL_HAS_WINDOW
#include "engine/render/TestPattern.h"
#include "engine/render/WindowApp.h"
#endif

namespace {

// Start-up settings, filled by Parse and read by main. A negative `seconds` means no time limit,
// so Parse turns down negative input and 0 stays a real limit. The defaults ask for a window, the
// scene "Main" and no screenshot.
struct Options {
    bool headless = false;
    double seconds = -1.0;
    std::string screenshot;
    std::string scene = "Main";
};

void Usage() {
    std::fprintf(stderr,
                 "usage: skarvel [--headless] [--seconds N] [--screenshot FILE.png] [--scene NAME]\n"
                 "  --headless         run without a window\n"
                 "  --seconds N        stop after N seconds of game time\n"
                 "  --screenshot FILE  in a window: write the last frame as a PNG (needs --seconds)\n"
                 "  --scene NAME       start in another scene (test-pattern: the window check)\n");
}

// An option that takes a value matches only when another argument follows it, so a trailing
// "--seconds" falls through to the last branch and is reported as unknown. A repeated option
// overwrites the earlier one.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds" && i + 1 < argc) {
            auto v = eng::ParseDouble(argv[++i]);
            if (!v || *v < 0.0) {
                std::fprintf(stderr, "skarvel: --seconds needs a non-negative number\n");
                return false;
            }
            o.seconds = *v;
        } else if (a == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
            if (o.screenshot.empty()) {
                std::fprintf(stderr, "skarvel: --screenshot needs a file name\n");
                return false;
            }
        } else if (a == "--scene" && i + 1 < argc) {
            o.scene = argv[++i];
        } else {
            std::fprintf(stderr, "skarvel: unknown argument '%s'\n", a.c_str());
            return false;
        }
    }
    // These two checks wait until the loop is done, so the order of the arguments does not matter.
    if (!o.screenshot.empty() && o.headless) {
        std::fprintf(stderr, "skarvel: --screenshot needs the window; drop --headless\n");
        return false;
    }
    if (!o.screenshot.empty() && o.seconds < 0.0) {
        std::fprintf(stderr, "skarvel: --screenshot needs --seconds N\n");
        return false;
    }
    return true;
}

int RunHeadless(eng::Engine& engine, double seconds) {
    const double step = eng::Time::kFixedStep;
    // Rounds to the nearest whole frame, and -1 means no frame limit. If the step were 0.02, 1
    // second would give 50 frames and 0.005 seconds would give 0, so no frame would run.
    const long long frames = seconds < 0 ? -1 : static_cast<long long>(seconds / step + 0.5);
    for (long long f = 0; frames < 0 || f < frames; ++f) {
        engine.Step(static_cast<float>(step));
        // Tested after the step, so the frame that asks to quit is still completed.
        if (eng::Application::quitRequested) break;
    }
    return 0;
}

}  // namespace

// Returns 2 for bad arguments, an unknown scene or a windowed run in a build without a window, and
// 1 for a configuration table that failed to load. Otherwise the result of the run is returned.
int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt)) {
        Usage();
        return 2;
    }
    eng::Engine engine;
    // The game and the test pattern are registered before LoadScene, which looks the scene up by
    // name.
    SetUpGame();
#if SKARVEL_HAS_WINDOW
    eng::RegisterTestPatternScene(engine);
#endif
    if (!engine.LoadScene(opt.scene)) {
        std::fprintf(stderr, "skarvel: there is no scene '%s'\n", opt.scene.c_str());
        return 2;
    }
    // A table that failed to load stops the start-up; say which instead of showing a dead screen.
    if (!ConfigLoadMgr::failedTable().empty()) {
        std::fprintf(stderr, "skarvel: the configuration table %s could not be loaded: %s\n",
                     ConfigLoadMgr::failedTable().c_str(), ConfigLoadMgr::failedError().c_str());
        return 1;
    }

    if (opt.headless) return RunHeadless(engine, opt.seconds);
#if SKARVEL_HAS_WINDOW
    eng::WindowOptions window;
    window.seconds = opt.seconds;
    window.screenshot = opt.screenshot;
    return eng::RunWindow(engine, window);
#else
    std::fprintf(stderr, "skarvel: this build has no window front end; run with --headless\n");
    return 2;
#endif
}
