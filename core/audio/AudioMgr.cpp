/*
 * Plays music through one looping source and short sounds through pooled players. A player moves
 * between two lists kept per name: Play takes it from the idle list, or makes one, and appends it
 * to the sounding list; when its clip's time is up, or the cap forces it, Sound::Recycle calls
 * Recycle here, which moves it back. Pointers in both lists turn null when a player is destroyed
 * along with its emitter, so Play clears these out before it uses a list.
 */
#include "core/audio/AudioMgr.h"

#include <algorithm>

#include "core/audio/Sound.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

void AudioMgr::Awake() {
    if (instance && instance.get() != this) {
        // The first manager keeps the role; this one's object goes once it has settled in
        // (its object is still being set up while it wakes).
        _duplicate = true;
        // _mSource stays null here, so the music methods of the duplicate do nothing and the first
        // manager's music plays on.
        return;
    }
    instance = this;
    _transform = &transform();
    _mSource = GetComponent<eng::AudioSource>();
    if (!_mSource) {
        _mSource = gameObject().AddComponent<eng::AudioSource>();
        _mSource->set_loop(true);
    }
    _mSource->set_volume(kMusicVolume);
    PlayBG("backgroundmusic");
}

void AudioMgr::Start() {
    if (_duplicate) eng::Destroy(&gameObject());
}

// ---------------------------------------------------------------- one-shot sounds

void AudioMgr::Play(std::string_view name) { Play(name, nullptr, 1.f); }
void AudioMgr::Play(std::string_view name, float volume) { Play(name, nullptr, volume); }
void AudioMgr::Play(std::string_view name, eng::GameObject* emitter) { Play(name, emitter, 1.f); }

void AudioMgr::DropGone(Players& players) {
    std::erase_if(players, [](const eng::ObjectPtr<Sound>& s) { return !s; });
}

void AudioMgr::Play(std::string_view name, eng::GameObject* emitter, float volume) {
    auto counted = _audioCount.find(name);
    if (counted == _audioCount.end()) counted = _audioCount.emplace(std::string(name), Players()).first;
    if (AudioSwitch() != 0 || _effectsMute) return;

    // Players made under an emitter that is gone since leave the lists.
    DropGone(counted->second);
    // With five sounding, handing back the oldest leaves four and moves it to the idle list, where
    // the search below finds a player at once; the new entry makes five again. The front is the
    // oldest because new entries go to the end.
    if (static_cast<int>(counted->second.size()) >= kMaxSoundingPerName) counted->second.front()->Recycle();

    Sound* sound = nullptr;
    if (auto idle = _audioPool.find(name); idle != _audioPool.end()) {
        DropGone(idle->second);
        if (!idle->second.empty()) {
            sound = idle->second.front().get();
            idle->second.erase(idle->second.begin());
            sound->Play();
        }
    }
    if (!sound) {
        auto clip = eng::AudioClip::Load(_audioPath + std::string(name));
        if (!clip) return;
        // The object takes the clip's name, and Recycle picks the lists by the object's name, so
        // that name has to match the one Play was asked for.
        eng::GameObject* go =
            eng::GameObject::Create((*clip)->name, emitter ? &emitter->transform() : _transform, true);
        go->transform().set_localPosition(eng::Vector3(0.f));
        auto* source = go->AddComponent<eng::AudioSource>();
        source->set_spatialBlend(0.f);
        source->set_maxDistance(20.f);
        source->set_clip(*clip);
        source->set_volume(volume);
        source->set_loop(false);
        sound = go->AddComponent<Sound>();
        sound->Init(*source);
    }
    counted->second.emplace_back(sound);
}

// The idle list takes the player without looking for it there, so a player is to be handed back
// once per Play.
void AudioMgr::Recycle(Sound& sound) {
    const std::string& name = sound.gameObject().name();
    auto idle = _audioPool.find(name);
    if (idle == _audioPool.end()) idle = _audioPool.emplace(name, Players()).first;
    if (auto counted = _audioCount.find(name); counted != _audioCount.end()) {
        auto& list = counted->second;
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const eng::ObjectPtr<Sound>& s) { return s.get() == &sound; });
        if (it != list.end()) list.erase(it);
    }
    idle->second.emplace_back(&sound);
}

namespace {
// Counts without removing the players that are gone, as the callers are const; a name never played
// gives 0.
template <class Map>
int LiveCount(const Map& lists, std::string_view name) {
    const auto it = lists.find(name);
    if (it == lists.end()) return 0;
    return static_cast<int>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& s) { return static_cast<bool>(s); }));
}
}  // namespace

int AudioMgr::SoundingCount(std::string_view name) const { return LiveCount(_audioCount, name); }
int AudioMgr::IdleCount(std::string_view name) const { return LiveCount(_audioPool, name); }

// ---------------------------------------------------------------- music and switches

void AudioMgr::PlayBG(std::string_view name) {
    if (!_mSource) return;
    auto clip = eng::AudioClip::Load(_audioPath + std::string(name));
    // The clip is set even while music is off, so that set_MusicSwitch(0) can start it later; a
    // name without a clip clears it, leaving nothing to play.
    _mSource->set_clip(clip ? *clip : nullptr);
    if (MusicSwitch() == 0 && _mSource->clip()) _mSource->Play();
}

void AudioMgr::StopBG() {
    if (_mSource) _mSource->Stop();
}

int AudioMgr::MusicSwitch() const { return eng::PlayerPrefs::GetInt(_musicSwitchKey, 0); }

void AudioMgr::set_MusicSwitch(int value) {
    eng::PlayerPrefs::SetInt(_musicSwitchKey, value);
    if (!_mSource) return;
    if (value != 0) _mSource->Stop();
    else if (_mSource->clip()) _mSource->Play();
}

int AudioMgr::AudioSwitch() const { return eng::PlayerPrefs::GetInt(_audioSwitchKey, 0); }
// Only stored: sounds already started play to their end, and the next Play sees the change.
void AudioMgr::set_AudioSwitch(int value) { eng::PlayerPrefs::SetInt(_audioSwitchKey, value); }

void AudioMgr::set_BgMusicMute(bool mute) {
    if (_mSource) _mSource->set_mute(mute);
}

void AudioMgr::set_Volume(float volume) {
    if (_mSource) _mSource->set_volume(volume);
}
