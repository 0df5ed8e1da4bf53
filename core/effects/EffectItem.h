#pragma once
// One pooled effect instance: plays its particle effect (or, without one, its animator's
// current state) and hands itself back to the effect manager after that length of game time.
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class EffectItem : public eng::Component {
public:
    eng::ObjectPtr<eng::ParticleEffect> _particle;
    eng::ObjectPtr<eng::Animator> _animator;

    void Init(eng::ParticleEffect& particle);
    void Init(eng::Animator& animator);
    void Play();
    void Recycle();

    void Awake() override { RegisterInvoke("Recycle", &EffectItem::Recycle); }
};
