// The game heard: the window's sound goes to SDL's disk audio driver, whose output file must
// hold sound. Needs an X display (CI starts Xvfb); skipped where there is none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "window/RunProgram.h"
#include "window/SoundCapture.h"

namespace {

namespace fs = std::filesystem;

TEST(WindowSound, TheMenusAreHeard) {
    const std::string exe = window_test::SkarvelPath();
    ASSERT_FALSE(exe.empty()) << "the path of the skarvel program is not configured (SKARVEL_EXE)";
#ifndef SKARVEL_HAS_WINDOW
    GTEST_SKIP() << "this build has no window front end (SKARVEL_BUILD_WINDOW is off)";
#endif
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (CI starts Xvfb; locally run under xvfb-run)";

    const fs::path dir = fs::path(::testing::TempDir()) / ("skarvel-sound-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path raw = dir / "sound.raw";
    const auto run = window_test::RunProgram({exe, "--seconds", "3"},
                                             {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw.string(),
                                              "LIBGL_ALWAYS_SOFTWARE=1"},
                                             std::chrono::seconds(90), dir / "output.txt");
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(window_test::CapturedPeak(raw), 0.02f) << "the menu music is silent\n" << run.output;
    fs::remove_all(dir);
}

}  // namespace
