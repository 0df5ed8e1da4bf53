#pragma once
// A frame of the booted game drawn in a window, for the in-process screenshot tests: the engine
// runs in the window for a while, the last frame is read back, and pixels around a screen or
// world point are counted.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/render/WindowApp.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "window/Png.h"

namespace window_test {

enum class ShotResult { Taken, NoDisplay, Failed };

struct Shot {
    std::filesystem::path dir;  // removed by the test when it passes
    std::filesystem::path png;
    Pixels img;
    std::string error;
};

// Runs the engine in a window for `seconds` of game time and reads the last frame into
// `shot` (written under the test temp folder, in a folder named after `tag` and the process).
inline ShotResult TakeShot(eng::Engine& engine, const std::string& tag, double seconds, Shot& shot) {
    namespace fs = std::filesystem;
    shot.dir = fs::path(::testing::TempDir()) / ("skarvel-" + tag + "-" + std::to_string(getpid()));
    fs::create_directories(shot.dir);
    shot.png = shot.dir / (tag + ".png");
    eng::WindowOptions window;
    window.seconds = seconds;
    window.screenshot = shot.png;
    const int rc = eng::RunWindow(engine, window);
    if (rc == eng::kExitNoDisplay) return ShotResult::NoDisplay;
    if (rc != 0) {
        shot.error = "the window run ended with " + std::to_string(rc);
        return ShotResult::Failed;
    }
    return LoadPng(shot.png, shot.img, shot.error) ? ShotResult::Taken : ShotResult::Failed;
}

// Pixels within `radius` of a screen point (origin bottom-left) that `is` accepts.
inline int Around(const Pixels& img, eng::Vector2 screen, int radius, bool (*is)(const unsigned char*)) {
    const int cx = static_cast<int>(screen.x), cy = img.h - 1 - static_cast<int>(screen.y);
    int n = 0;
    for (int y = std::max(0, cy - radius); y <= std::min(img.h - 1, cy + radius); ++y)
        for (int x = std::max(0, cx - radius); x <= std::min(img.w - 1, cx + radius); ++x) n += is(img.at(x, y));
    return n;
}

// The same around the screen position of a world point seen by the main camera.
inline int Around(const Pixels& img, const eng::Vector3& world, int radius, bool (*is)(const unsigned char*)) {
    const eng::Vector3 s = eng::Camera::main()->WorldToScreenPoint(world);
    return Around(img, eng::Vector2(s.x, s.y), radius, is);
}

}  // namespace window_test
