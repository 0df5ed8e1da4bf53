/*
 * Runs a play flag and a clock for an effect and spreads Play and Stop over the hierarchy below
 * it. Both walks change each effect through PlaySelf and StopSelf, so they set state directly and
 * never start a nested walk. LateUpdate advances the clock and ends a run that does not loop.
 */
#include "engine/anim/ParticleEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
constexpr float kTimeEpsilon = 1e-5f;
}

void ParticleEffect::PlaySelf() {
    if (playing_) return;
    playing_ = true;
    time_ = 0.f;
}

void ParticleEffect::StopSelf() {
    playing_ = false;
    time_ = 0.f;
}

// Playing and stopping run no callback, so the hierarchy is walked in place (no list is made:
// effects are played and stopped every frame in a battle).
void ParticleEffect::Play(bool withChildren) {
    PlaySelf();
    if (!withChildren) return;
    // The lambda receives itself as `recurse` because it cannot name itself. A hidden object ends
    // its branch, since nothing below it can be shown either.
    auto playUnder = [](const GameObject& g, auto& recurse) -> void {
        if (!g.activeInHierarchy()) return;
        for (const auto& c : g.components())
            if (auto* p = dynamic_cast<ParticleEffect*>(c.get())) p->PlaySelf();
        for (const Transform* child : g.transform().children()) recurse(child->gameObject(), recurse);
    };
    for (const Transform* child : transform().children()) playUnder(child->gameObject(), playUnder);
}

void ParticleEffect::Stop(bool withChildren) {
    StopSelf();
    if (!withChildren) return;
    auto stopUnder = [this](const GameObject& g, auto& recurse) -> void {
        for (const auto& c : g.components())
            if (auto* p = dynamic_cast<ParticleEffect*>(c.get()); p && p != this) p->StopSelf();
        // Hidden children are visited too, unlike in Play.
        for (const Transform* child : g.transform().children()) recurse(child->gameObject(), recurse);
    };
    stopUnder(gameObject(), stopUnder);
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) {
        // PlaySelf ignores an effect that is already playing, so the stop is what guarantees a
        // start from 0.
        StopSelf();
        PlaySelf();
    }
}

void ParticleEffect::OnDisable() { StopSelf(); }

void ParticleEffect::LateUpdate() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    // The tolerance absorbs rounding in the summed frame times: with a duration of 1, a time of
    // 0.999995 already ends the run.
    if (!loop && time_ + kTimeEpsilon >= duration) StopSelf();
}

}  // namespace eng
