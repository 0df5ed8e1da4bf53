#pragma once
// A sound player on an object. Playback time is real time: it runs on at time scale 0, as a
// sound does. A clip that does not loop stops at its end. Hiding or destroying the object stops
// the sound.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy takes the settings and the clip, not the playing sound.
    AudioSource(const AudioSource& other);

    const AudioClip* clip() const { return clip_; }
    // Changing the clip stops the sound.
    void set_clip(const AudioClip* clip);
    float volume() const { return volume_; }
    void set_volume(float v);  // clamped to [0, 1]
    bool loop() const { return loop_; }
    void set_loop(bool on);
    bool mute() const { return mute_; }
    void set_mute(bool on);
    // 0: a plain two-dimensional sound, 1: fully placed in the world.
    float spatialBlend() const { return spatialBlend_; }
    void set_spatialBlend(float v);  // clamped to [0, 1]
    float maxDistance() const { return maxDistance_; }
    void set_maxDistance(float v);  // 0 or more

    // Starts the clip from its beginning (again, if it plays). Without a clip, or on a hidden
    // object, it warns and plays nothing.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip; setting it is clamped to the clip.
    float time() const { return time_; }
    void set_time(float t);

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Notify();

    const AudioClip* clip_ = nullptr;
    float volume_ = 1.f;
    bool loop_ = false;
    bool mute_ = false;
    float spatialBlend_ = 0.f;
    float maxDistance_ = 500.f;
    bool playing_ = false;
    float time_ = 0.f;
};

}  // namespace eng
