/*
 * Hands out the current Engine's frame times through one lookup, which falls back to a default
 * TimeState when there is no Engine, so readers then get zeros and a time scale of 1.
 */
#include "engine/time/Time.h"

#include "engine/time/Engine.h"

namespace eng {
namespace {
const TimeState& T() {
    static const TimeState none{};
    Engine* e = Engine::TryCurrent();
    return e ? e->time() : none;
}
}  // namespace

float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
float Time::timeScale() { return T().timeScale; }
// Without an Engine the value is dropped; a negative scale is stored as 0.
void Time::set_timeScale(float scale) {
    if (Engine* e = Engine::TryCurrent()) e->time().timeScale = scale < 0.f ? 0.f : scale;
}
int64_t Time::frameCount() { return T().frameCount; }

}  // namespace eng
