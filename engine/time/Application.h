#pragma once
// Process-wide application settings the game sets at start-up.
namespace eng {

struct Application {
    static inline int targetFrameRate = 60;
    static inline bool runInBackground = false;
    // True only inside an authoring tool; the shipped game and the tests run without one.
    static inline bool isEditor = false;
    // True on a phone; the desktop build and the tests are not.
    static inline bool isMobilePlatform = false;
    // Set by game code to end the main loop.
    static inline bool quitRequested = false;
    static void Quit() { quitRequested = true; }
};

}  // namespace eng
