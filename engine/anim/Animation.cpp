/*
 * Advances a set of named clips by time and weight. Play and CrossFade only mark clips as playing
 * and set their weight targets. LateUpdate then moves each playing clip through Advance, which is
 * also where a clip that ends or has faded out is stopped. Names waiting in queue_ are started
 * from LateUpdate once no clip is playing.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/Math.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
// Absorbs float rounding, so that a sum of frame steps landing just short of a clip's end still
// counts as reaching it.
constexpr float kTimeEpsilon = 1e-5f;
}

float AnimationState::sampleTime() const {
    if (length_ <= 0.f) return 0.f;
    // With length 2 and time 3.5, Loop shows 1.5 and PingPong, on its way back, shows 0.5.
    switch (effectiveWrap_) {
        case WrapMode::Loop: return Mathf::Repeat(time, length_);
        case WrapMode::PingPong: return Mathf::PingPong(time, length_);
        default: return Mathf::Clamp(time, 0.f, length_);
    }
}

AnimationState* Animation::AddClip(std::string name, float length, WrapMode wrap) {
    if (!std::isfinite(length) || length < 0.f) {
        Log::Error("Animation on '", this->name(), "': clip '", name, "' needs a length of 0 or more, not ", length);
        return nullptr;
    }
    if (AnimationState* s = GetClip(name)) {
        // The new state is assigned into the same slot, so pointers handed out earlier for this
        // name stay valid and see the new clip, stopped.
        StopState(*s);
        *s = AnimationState(std::move(name), length, wrap);
        s->effectiveWrap_ = Effective(*s);
        return s;
    }
    // Copied before the next line moves name away.
    if (defaultClip.empty()) defaultClip = name;
    AnimationState& s = states_.emplace_back(std::move(name), length, wrap);
    s.effectiveWrap_ = Effective(s);
    return &s;
}

bool Animation::HasClip(std::string_view name) const { return GetClip(name) != nullptr; }

AnimationState* Animation::GetClip(std::string_view name) {
    for (AnimationState& s : states_)
        if (s.name_ == name) return &s;
    return nullptr;
}

const AnimationState* Animation::GetClip(std::string_view name) const {
    for (const AnimationState& s : states_)
        if (s.name_ == name) return &s;
    return nullptr;
}

AnimationState* Animation::Lookup(std::string_view name, const char* what) {
    AnimationState* s = GetClip(name);
    if (!s) Log::Error("Animation on '", this->name(), "' cannot ", what, " '", name, "': it has no such clip");
    return s;
}

void Animation::StartState(AnimationState& s) {
    s.playing_ = true;
    s.effectiveWrap_ = Effective(s);
    // Weight is left to the caller: Play sets it to 1, CrossFade to 0.
    s.time = s.speed < 0.f ? s.length_ : 0.f;
}

void Animation::StopState(AnimationState& s) {
    s.playing_ = false;
    s.time = 0.f;
    s.weight_ = 0.f;
    s.targetWeight_ = 0.f;
    s.fadeRate_ = 0.f;
}

bool Animation::Play() {
    if (defaultClip.empty()) {
        Log::Error("Animation on '", name(), "' has no default clip to play");
        return false;
    }
    return Play(defaultClip);
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = Lookup(name, "play");
    if (!s) return false;
    queue_.clear();
    for (AnimationState& o : states_)
        if (&o != s && o.playing_) StopState(o);
    // A clip that is already playing, even one fading out, keeps its time; only its weight jumps
    // to 1 and its fade ends.
    if (!s->playing_) StartState(*s);
    s->weight_ = s->targetWeight_ = 1.f;
    s->fadeRate_ = 0.f;
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    // Written as a negation so that NaN also falls back to a plain Play.
    if (!(fadeLength > 0.f)) return Play(name);
    AnimationState* s = Lookup(name, "cross-fade to");
    if (!s) return false;
    queue_.clear();
    // The rate is for a full 0 to 1 change: a fade of 0.5 s gives 2 per second, so a clip already
    // at weight 0.5 arrives in 0.25 s.
    const float rate = 1.f / fadeLength;
    if (!s->playing_) {
        StartState(*s);
        s->weight_ = 0.f;
    }
    s->targetWeight_ = 1.f;
    s->fadeRate_ = rate;
    for (AnimationState& o : states_) {
        if (&o == s || !o.playing_) continue;
        // The others stay playing and keep advancing until Advance brings their weight to 0 and
        // stops them.
        o.targetWeight_ = 0.f;
        o.fadeRate_ = rate;
    }
    return true;
}

bool Animation::PlayQueued(std::string_view name) {
    if (!Lookup(name, "queue")) return false;
    // Clips that are still fading out count as playing, so the queued one waits for them too.
    if (!isPlaying()) return Play(name);
    queue_.emplace_back(name);
    return true;
}

void Animation::Stop() {
    queue_.clear();
    for (AnimationState& s : states_) StopState(s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Lookup(name, "stop")) StopState(*s);
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states_)
        if (s.playing_) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = GetClip(name);
    return s && s->playing_;
}

void Animation::Advance(AnimationState& s, float dt) {
    // Resolved again at each step, so a change of either wrapMode takes effect while the clip
    // plays.
    s.effectiveWrap_ = Effective(s);
    s.time += s.speed * dt;
    switch (s.effectiveWrap_) {
        case WrapMode::Loop:
        case WrapMode::PingPong: break;
        case WrapMode::ClampForever:
            // Snapped, so that a clip held at either end shows exactly that pose.
            if (s.time <= kTimeEpsilon) s.time = 0.f;
            if (s.time + kTimeEpsilon >= s.length_) s.time = s.length_;
            break;
        default:
            // The end depends on the direction of play. At speed 0 a clip with a length never ends
            // by itself, while one of length 0 stops at its first step.
            if ((s.speed > 0.f && s.time + kTimeEpsilon >= s.length_) || (s.speed < 0.f && s.time <= kTimeEpsilon) ||
                s.length_ <= 0.f) {
                StopState(s);
                return;
            }
            break;
    }
    if (s.fadeRate_ > 0.f) {
        s.weight_ = Mathf::MoveTowards(s.weight_, s.targetWeight_, s.fadeRate_ * dt);
        // The exact comparison needs MoveTowards to land on the target itself rather than near it.
        if (s.weight_ == s.targetWeight_) {
            s.fadeRate_ = 0.f;
            if (s.targetWeight_ <= 0.f) StopState(s);
        }
    }
}

void Animation::LateUpdate() {
    const float dt = Time::deltaTime();
    for (AnimationState& s : states_)
        if (s.playing_) Advance(s, dt);
    // Checked after the advance, so a queued clip starts in the frame the last one stops, and
    // first moves in the next. A looping or held clip keeps the queue waiting until it is stopped
    // or faded out.
    if (!queue_.empty() && !isPlaying()) {
        // Play clears queue_, so the remaining names are moved out first and put back afterwards.
        // The front name is moved to a local because Play takes a view, which must outlive that
        // clear.
        std::vector<std::string> rest(std::make_move_iterator(queue_.begin() + 1), std::make_move_iterator(queue_.end()));
        const std::string next = std::move(queue_.front());
        Play(next);
        queue_ = std::move(rest);
    }
}

}  // namespace eng
