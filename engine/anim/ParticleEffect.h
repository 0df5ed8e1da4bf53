#pragma once
// A particle effect stand-in: it plays for its duration (or for ever when looping) and reports
// whether it is playing; the window draws the particles. Time runs in LateUpdate on scaled game
// time. Hiding the object stops it; with playOnAwake it starts again each time it is shown.
#include "engine/scene/Component.h"

namespace eng {

class ParticleEffect : public Component {
public:
    // Length of one run in seconds.
    float duration = 1.f;
    bool loop = false;
    bool playOnAwake = true;

    // Starts the effect (and, with children, every effect below it that is shown). An effect
    // already playing goes on from where it is.
    void Play(bool withChildren = true);
    // Stops it (and every effect below it, shown or not) and rewinds it.
    void Stop(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    // Seconds since it started.
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void PlaySelf();
    void StopSelf();

    bool playing_ = false;
    float time_ = 0.f;
};

}  // namespace eng
