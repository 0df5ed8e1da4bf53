/*
 * Keeps a sound's settings and play position and reports starts, stops and changes to the audio
 * service's backend. The end of a clip is decided by this class's own clock in LateUpdate, not by
 * the backend. While playing_ is set there is always a clip: Play demands one and set_clip stops
 * the sound before swapping it.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/platform/Log.h"
#include "engine/scene/Math.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
constexpr float kTimeEpsilon = 1e-5f;
AudioBackend& Backend() { return Engine::Current().Service<AudioService>().backend(); }
}  // namespace

// playing_ and time_ keep their defaults, as the backend was never told to start the copy.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip_(o.clip_),
      volume_(o.volume_),
      loop_(o.loop_),
      mute_(o.mute_),
      spatialBlend_(o.spatialBlend_),
      maxDistance_(o.maxDistance_) {}

void AudioSource::Notify() {
    if (playing_) Backend().Changed(*this);
}

void AudioSource::set_clip(const AudioClip* clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = clip;
}

void AudioSource::set_volume(float v) {
    // A NaN or infinite value keeps the old volume.
    volume_ = std::isfinite(v) ? Mathf::Clamp01(v) : volume_;
    Notify();
}

void AudioSource::set_loop(bool on) {
    loop_ = on;
    Notify();
}

void AudioSource::set_mute(bool on) {
    mute_ = on;
    Notify();
}

void AudioSource::set_spatialBlend(float v) {
    spatialBlend_ = std::isfinite(v) ? Mathf::Clamp01(v) : spatialBlend_;
    Notify();
}

void AudioSource::set_maxDistance(float v) {
    maxDistance_ = std::isfinite(v) && v > 0.f ? v : 0.f;
    Notify();
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource on '", name(), "' has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '", name(), "' cannot play while it is disabled or its object is hidden");
        return;
    }
    // A restart is reported as a stop and then a start, so the backend sees them in pairs.
    if (playing_) Backend().Stop(*this);
    playing_ = true;
    time_ = 0.f;
    Backend().Play(*this);
}

void AudioSource::Stop() {
    // Remembering the old state keeps a repeated Stop, such as OnDisable followed by OnDestroy,
    // from reaching the backend twice.
    const bool was = playing_;
    playing_ = false;
    time_ = 0.f;
    if (was) Backend().Stop(*this);
}

void AudioSource::set_time(float t) {
    const float length = clip_ ? clip_->length : 0.f;
    time_ = std::isfinite(t) ? Mathf::Clamp(t, 0.f, length) : 0.f;
    Notify();
}

void AudioSource::LateUpdate() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime();
    const float length = clip_->length;
    if (time_ + kTimeEpsilon < length) return;
    // The overshoot carries into the next pass: 0.25 s into a 0.21 s clip becomes 0.04 s. A
    // looping clip of length 0 stops instead, since fmod by 0 gives NaN.
    if (loop_ && length > 0.f)
        time_ = std::fmod(time_, length);
    else
        Stop();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
