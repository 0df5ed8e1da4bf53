/*
 * Hooks a listener to the button once, at start; without a button or an audio manager it stays
 * silent.
 */
#include "core/audio/ButtonAudioPlay.h"

#include "core/audio/AudioMgr.h"

void ButtonAudioPlay::Start() {
    if (!bt) bt = GetComponent<eng::Button>();
    if (bt) bt->onClick.AddListener(static_cast<const eng::Object*>(this), [this] { OnClick(); });
}

void ButtonAudioPlay::OnClick() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("Button_Click_Small", 1.f);
}
