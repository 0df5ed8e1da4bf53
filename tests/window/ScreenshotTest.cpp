// Starts the game in a window on the test-pattern scene and checks the screenshot it writes.
// Needs an X display (CI starts Xvfb); skipped where there is none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/TestPattern.h"
#include "window/Png.h"
#include "window/RunProgram.h"

namespace {

namespace fs = std::filesystem;
using window_test::RunProgram;
using window_test::RunResult;
using window_test::SkarvelPath;
using window_test::Pixels;

bool IsMarker(const unsigned char* p) {
    return std::abs(p[0] - eng::kTestMarkerRgb[0]) <= 2 && std::abs(p[1] - eng::kTestMarkerRgb[1]) <= 2 &&
           std::abs(p[2] - eng::kTestMarkerRgb[2]) <= 2;
}

TEST(Window, ScreenshotOfTestPatternShowsTheMarkerWhereItsRectSays) {
    const std::string exe = SkarvelPath();
    ASSERT_FALSE(exe.empty()) << "the path of the skarvel program is not configured (SKARVEL_EXE)";
#ifndef SKARVEL_HAS_WINDOW
    GTEST_SKIP() << "this build has no window front end (SKARVEL_BUILD_WINDOW is off)";
#endif
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no X display: DISPLAY is not set (CI starts Xvfb; locally run under xvfb-run, "
                        "package xvfb)";

    const fs::path dir = fs::path(::testing::TempDir()) / ("skarvel-window-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path png = dir / "frame.png";
    // Software GL where the display has no GPU; no sound device is needed.
    const RunResult run = RunProgram({exe, "--scene", eng::kTestPatternScene, "--seconds", "2", "--screenshot", png.string()},
                              {"SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1"}, std::chrono::seconds(90),
                              dir / "output.txt");
    ASSERT_FALSE(run.timedOut) << "skarvel did not finish within 90 s\n" << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;

    Pixels img;
    std::string error;
    ASSERT_TRUE(window_test::LoadPng(png, img, error)) << "the screenshot is not a readable PNG: " << error;
    fs::remove_all(dir);

    // The default window: portrait, 540 x 960.
    ASSERT_EQ(img.w, 540);
    ASSERT_EQ(img.h, 960);
    ASSERT_GT(img.h, img.w);

    // Not blank: the background, the box and the marker at least.
    std::vector<unsigned> seen;
    size_t background = 0, reddish = 0;
    const unsigned char* bg = img.at(img.w - 1, 0);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const unsigned char* p = img.at(x, y);
            const unsigned key = (p[0] << 16) | (p[1] << 8) | p[2];
            if (seen.size() < 64 && std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
            background += std::memcmp(p, bg, 3) == 0;
            reddish += !IsMarker(p) && p[0] > 2 * p[1] + 20 && p[0] > 2 * p[2] + 20;
        }
    EXPECT_GE(seen.size(), 3u) << "the frame has almost no colours";
    EXPECT_LT(background, static_cast<size_t>(img.w) * img.h * 95 / 100) << "the frame is nearly all background";
    // The enemy-tagged box in front of the camera is drawn in the enemy colour.
    EXPECT_GT(reddish, 2000u) << "the box collider in view was not drawn";

    // The marker: the canvas (1080 x 1920, centred, scaled to fit) maps its rect to pixels.
    const float scale = std::min(img.w / 1080.f, img.h / 1920.f);
    const float left = img.w * 0.5f + eng::kTestMarkerX * scale;
    const float right = left + eng::kTestMarkerW * scale;
    const float top = img.h * 0.5f - (eng::kTestMarkerY + eng::kTestMarkerH) * scale;
    const float bottom = top + eng::kTestMarkerH * scale;
    int inside = 0, insideMarked = 0, ring = 0, ringMarked = 0;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const float cx = x + 0.5f, cy = y + 0.5f;
            const bool in = cx > left + 2 && cx < right - 2 && cy > top + 2 && cy < bottom - 2;
            const bool out = (cx < left - 2 || cx > right + 2 || cy < top - 2 || cy > bottom + 2) &&
                             cx > left - 12 && cx < right + 12 && cy > top - 12 && cy < bottom + 12;
            if (in) ++inside, insideMarked += IsMarker(img.at(x, y));
            if (out) ++ring, ringMarked += IsMarker(img.at(x, y));
        }
    ASSERT_GT(inside, 1000);
    EXPECT_EQ(insideMarked, inside) << "the marker image does not fill its rect";
    EXPECT_EQ(ringMarked, 0) << "the marker image spills out of its rect (" << ring << " pixels checked)";
}

}  // namespace
