#pragma once
// Frame time of the running Engine. Scaled values stop at time scale 0; unscaled ones go on.
#include <cstdint>

namespace eng {

struct TimeState {
    double time = 0.0;                // scaled seconds since start
    double unscaledTime = 0.0;        // unscaled seconds since start
    double realtimeSinceStartup = 0.0;
    float deltaTime = 0.f;            // scaled length of this frame
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;
    int64_t frameCount = 0;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static float timeScale();
    static void set_timeScale(float scale);
    static int64_t frameCount();
    // The fixed step the simulation runs at (tests and the window both use it).
    static constexpr float kFixedStep = 1.f / 60.f;
};

}  // namespace eng
