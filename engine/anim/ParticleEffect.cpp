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

void ParticleEffect::Play(bool withChildren) {
    PlaySelf();
    if (!withChildren) return;
    for (Transform* child : transform().children())
        for (ParticleEffect* p : child->gameObject().GetComponentsInChildren<ParticleEffect>(false)) p->PlaySelf();
}

void ParticleEffect::Stop(bool withChildren) {
    StopSelf();
    if (!withChildren) return;
    for (ParticleEffect* p : gameObject().GetComponentsInChildren<ParticleEffect>(true))
        if (p != this) p->StopSelf();
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) {
        StopSelf();
        PlaySelf();
    }
}

void ParticleEffect::OnDisable() { StopSelf(); }

void ParticleEffect::LateUpdate() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (!loop && time_ + kTimeEpsilon >= duration) StopSelf();
}

}  // namespace eng
