/*
 * Plays an effect and schedules its return to the pool. Init stores the source and starts it; a
 * reused item needs only Play.
 */
#include "core/effects/EffectItem.h"

#include "core/effects/EffectManager.h"

void EffectItem::Init(eng::ParticleEffect& particle) {
    _particle = &particle;
    Play();
}

void EffectItem::Init(eng::Animator& animator) {
    _animator = &animator;
    Play();
}

void EffectItem::Play() {
    float length = 0.f;
    if (_particle) {
        _particle->Play(true);
        length = _particle->duration;
    } else if (_animator) {
        _animator->Play();
        length = _animator->currentStateLength();
    }
    // With neither source the delay is 0. The name must match the one registered in Awake.
    Invoke("Recycle", length);
}

void EffectItem::Recycle() {
    if (_particle) _particle->Stop(true);
    if (EffectManager* mgr = EffectManager::Instance()) mgr->Recycle(*this);
}
