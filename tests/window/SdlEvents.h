#pragma once
// Real input for window tests: SDL events pushed into the window's own queue, as a player's
// mouse would send them.
#include <SDL.h>

#include <cmath>

#include "engine/render/WindowApp.h"

namespace window_test {

// One left-button mouse event at a screen point (origin bottom left). A move carries `held` as
// its button state; a press or release its own.
inline void PushMouse(const eng::WindowSession& window, Uint32 type, const eng::Vector2& screen, bool held) {
    const eng::Vector2 p = window.ScreenToWindow(screen);
    const auto x = static_cast<Sint32>(std::lround(p.x)), y = static_cast<Sint32>(std::lround(p.y));
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = window.windowId();
        e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.windowID = window.windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

}  // namespace window_test
