/*
 * Starts the source and schedules Recycle after the clip's length; a missing clip counts as length
 * 0.
 */
#include "core/audio/Sound.h"

#include "core/audio/AudioMgr.h"

void Sound::Init(eng::AudioSource& source) {
    _source = &source;
    Play();
}

void Sound::Play() {
    if (!_source) return;
    _source->Play();
    Invoke("Recycle", _source->clip() ? _source->clip()->length : 0.f);
}

void Sound::Recycle() {
    // The manager may call this early, at its cap; a call left pending would then end the player's
    // next use too soon.
    CancelInvoke("Recycle");
    if (AudioMgr* mgr = AudioMgr::Instance()) mgr->Recycle(*this);
}
