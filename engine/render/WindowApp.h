#pragma once
// The desktop window: opens a portrait window, runs the engine one fixed step per drawn frame
// at 60 frames per second, feeds it the mouse, touch and keys, and draws the 3-D view and the UI
// (with the rewarded-video overlay over everything while a video plays; see VideoOverlay.h).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Math.h"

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

class WindowSessionImpl;

// The same window driven frame by frame by its caller (a scripted player): each Frame reads the
// events queued for the window (SDL's event queue, so pushed events count as real ones), steps
// the engine and draws. Unpaced; `seconds` of the options is not used.
class WindowSession {
public:
    explicit WindowSession(Engine& engine);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // As RunWindow: 0, kExitNoDisplay or 1.
    int Open(const WindowOptions& options);
    // Reads the queued events, runs `steps` fixed steps and draws one frame (unless told not
    // to: a scripted player may skip drawing between the frames it looks at). False when the
    // window was closed or the game asked to quit.
    bool Frame(int steps = 1, bool draw = true);
    // Draws the present state again and writes it as a PNG; false with `error` set on failure.
    bool Screenshot(const std::filesystem::path& png, std::string& error);
    // The window point (origin top left, where mouse events are read) of a screen pixel
    // (origin bottom left), and the window's id for events.
    Vector2 ScreenToWindow(const Vector2& screen) const;
    uint32_t windowId() const;

private:
    std::unique_ptr<WindowSessionImpl> impl_;
};

}  // namespace eng
