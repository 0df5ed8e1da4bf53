// skarvel: builds the game scene and runs the frame loop, headless or in a window.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/time/Application.h"
#include "engine/time/Engine.h"

namespace {

struct Options {
    bool headless = false;
    double seconds = -1.0;
};

void Usage() {
    std::fprintf(stderr, "usage: skarvel [--headless] [--seconds N]\n");
}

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
        } else {
            std::fprintf(stderr, "skarvel: unknown argument '%s'\n", a.c_str());
            return false;
        }
    }
    return true;
}

int RunHeadless(eng::Engine& engine, double seconds) {
    const double step = eng::Time::kFixedStep;
    const long long frames = seconds < 0 ? -1 : static_cast<long long>(seconds / step + 0.5);
    for (long long f = 0; frames < 0 || f < frames; ++f) {
        engine.Step(static_cast<float>(step));
        if (eng::Application::quitRequested) break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt)) {
        Usage();
        return 2;
    }
    eng::Engine engine;
    engine.RegisterScene("Main", [] {});
    engine.LoadScene("Main");

    if (!opt.headless) {
        std::fprintf(stderr, "skarvel: this build has no window front end yet; run with --headless\n");
        return 2;
    }
    return RunHeadless(engine, opt.seconds);
}
