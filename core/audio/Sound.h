#pragma once
// One pooled one-shot player: plays its source from the start and hands itself back to the
// audio manager once its clip's length of game time has passed.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Sound : public eng::Component {
public:
    eng::ObjectPtr<eng::AudioSource> _source;

    void Init(eng::AudioSource& source);
    void Play();
    void Recycle();

    void Awake() override { RegisterInvoke("Recycle", &Sound::Recycle); }
};
