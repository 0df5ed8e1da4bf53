#pragma once
// The desktop window: opens a portrait window, runs the engine one fixed step per drawn frame
// at 60 frames per second, feeds it the mouse, touch and keys, and draws the 3-D view and the UI.
#include <filesystem>

namespace eng {

class Engine;

struct WindowOptions {
    int width = 540;
    int height = 960;
    // Game seconds to run before closing; below zero runs until the window is closed or the
    // game quits.
    double seconds = -1.0;
    // When set, the last frame is written here as a PNG.
    std::filesystem::path screenshot;
};

inline constexpr int kExitNoDisplay = 3;

// 0 when the run ended normally, kExitNoDisplay when there is no display to open a window on
// (said in one line on stderr), 1 when the window, OpenGL 3.3 or the screenshot failed.
int RunWindow(Engine& engine, const WindowOptions& options);

}  // namespace eng
