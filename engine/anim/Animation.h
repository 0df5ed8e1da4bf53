#pragma once
// The clip player: named clips with a length and a wrap mode, set up by the object's template,
// played, cross-faded and queued by game code. Headless it keeps each clip's time, speed and
// weight; the window poses the model from them. Several players may sit on one object, each
// with its own clips.
//
// Time runs in LateUpdate on scaled game time (times each clip's speed), so whatever game code
// plays during Update advances in the same frame, whatever the order of the components.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

enum class WrapMode : uint8_t {
    Default,       // the player's wrapMode
    Once,          // stops at the end (at the start when playing backwards); time goes back to 0
    Loop,          // starts again
    PingPong,      // runs back and forth
    ClampForever,  // holds the last pose (the first, backwards) and keeps playing
};

class AnimationState {
public:
    AnimationState(std::string name, float length, WrapMode wrap)
        : wrapMode(wrap), name_(std::move(name)), length_(length) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isPlaying() const { return playing_; }
    // Time as a fraction of the length.
    float normalizedTime() const { return length_ > 0.f ? time / length_ : 0.f; }
    // The point of the clip shown now: time after wrapping, ping-ponging or clamping.
    float sampleTime() const;
    float weight() const { return weight_; }

    // Playing speed; negative plays backwards, and a clip started backwards starts at its end.
    float speed = 1.f;
    // Seconds since the clip started; keeps counting over loops.
    float time = 0.f;
    WrapMode wrapMode;

private:
    friend class Animation;
    std::string name_;
    float length_;
    bool playing_ = false;
    float weight_ = 0.f;
    float targetWeight_ = 0.f;
    float fadeRate_ = 0.f;  // weight per second while fading; 0: not fading
    WrapMode effectiveWrap_ = WrapMode::Once;  // the player's mode resolved
};

class Animation : public Component {
public:
    // Mode of clips whose own mode is Default.
    WrapMode wrapMode = WrapMode::Once;
    // Played by Play(); the first clip added unless set.
    std::string defaultClip;

    // Set-up. A clip of the same name is replaced. A negative or non-finite length is refused
    // with an error (null).
    AnimationState* AddClip(std::string name, float length, WrapMode wrap = WrapMode::Default);
    bool HasClip(std::string_view name) const;
    // Null (no error) for a clip the player does not have.
    AnimationState* GetClip(std::string_view name);
    const AnimationState* GetClip(std::string_view name) const;
    int clipCount() const { return static_cast<int>(states_.size()); }

    // Plays the clip and stops every other one. A clip already playing goes on from where it
    // is (Stop it first to restart it). False, with an error, for an unknown clip.
    bool Play();
    bool Play(std::string_view name);
    // Fades the clip in over `fadeLength` seconds while the others fade out and stop.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Plays the clip once every clip now playing has stopped (at once when none plays).
    // Play, CrossFade and Stop drop what is queued.
    bool PlayQueued(std::string_view name);
    // Stops and rewinds every clip, or one.
    void Stop();
    void Stop(std::string_view name);

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    void LateUpdate() override;

private:
    AnimationState* Lookup(std::string_view name, const char* what);
    void StartState(AnimationState& s);
    void StopState(AnimationState& s);
    WrapMode Effective(const AnimationState& s) const { return s.wrapMode == WrapMode::Default ? wrapMode : s.wrapMode; }
    void Advance(AnimationState& s, float dt);

    std::deque<AnimationState> states_;  // a deque keeps GetClip pointers valid as clips are added
    std::vector<std::string> queue_;
};

}  // namespace eng
