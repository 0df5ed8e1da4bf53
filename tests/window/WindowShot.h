#pragma once
// The engine's scene drawn in a window for a moment and its screenshot read back, in a folder
// of its own under the test temp folder (named after the shot and the process). Window build
// only.
#ifdef SKARVEL_HAS_WINDOW
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/WindowApp.h"
#include "window/Png.h"

namespace window_test {

enum class Shot { Taken, NoDisplay, Failed };

// `png` is the screenshot's path; `error` says why when Failed.
inline Shot TakeShot(eng::Engine& engine, const std::string& name, std::filesystem::path& png, Pixels& img,
                     std::string& error) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("skarvel-" + name + "-" + std::to_string(getpid()));
    fs::create_directories(dir);
    png = dir / (name + ".png");
    eng::WindowOptions window;
    window.seconds = 0.2;
    window.screenshot = png;
    const int rc = eng::RunWindow(engine, window);
    if (rc == eng::kExitNoDisplay) return Shot::NoDisplay;
    if (rc != 0) {
        error = "the window ended with " + std::to_string(rc);
        return Shot::Failed;
    }
    return LoadPng(png, img, error) ? Shot::Taken : Shot::Failed;
}

}  // namespace window_test
#endif
