#pragma once
// The looping background music and every one-shot sound, played by name: the clip
// "Audio/" + name. One-shot players are pooled per name and never destroyed; at most five of one
// name count as sounding, the oldest being handed back when a sixth starts. Two preference
// switches turn sounds ("audioSwitch") and music ("ausicSwitch") off: 0 or absent is on.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Sound;

class AudioMgr : public eng::Component {
public:
    // The single manager (the first one created keeps the role).
    static inline eng::ObjectPtr<AudioMgr> instance;
    static AudioMgr* Instance() { return instance.get(); }

    static constexpr int kMaxSoundingPerName = 5;
    static constexpr float kMusicVolume = 0.8f;

    const std::string _audioPath = "Audio/";
    const std::string _audioSwitchKey = "audioSwitch";
    const std::string _musicSwitchKey = "ausicSwitch";

    // One-shot sounds. A missing volume is 1, a missing emitter the manager itself. A reused
    // player keeps the volume and parent it was made with. A name with no clip plays nothing
    // (the clip lookup reports it).
    void Play(std::string_view name);
    void Play(std::string_view name, float volume);
    void Play(std::string_view name, eng::GameObject* emitter);
    void Play(std::string_view name, eng::GameObject* emitter, float volume);

    // The music: sets the clip and starts it unless music is switched off.
    void PlayBG(std::string_view name);
    void StopBG();

    int MusicSwitch() const;
    // Stores the switch, then stops the music (not 0) or starts it (0).
    void set_MusicSwitch(int value);
    int AudioSwitch() const;
    void set_AudioSwitch(int value);
    void set_BgMusicMute(bool mute);
    // Mutes one-shot sounds in memory only (while a video plays); the stored switch is untouched.
    void set_EffectsMute(bool mute) { _effectsMute = mute; }
    bool EffectsMute() const { return _effectsMute; }
    void set_Volume(float volume);

    // Takes a player back into the pool of its name.
    void Recycle(Sound& sound);

    // Players of that name sounding now (oldest first) and idle in the pool.
    int SoundingCount(std::string_view name) const;
    int IdleCount(std::string_view name) const;
    eng::AudioSource* musicSource() const { return _mSource.get(); }

    void Awake() override;
    void Start() override;

private:
    using Players = std::vector<eng::ObjectPtr<Sound>>;
    static void DropGone(Players& players);

    bool _duplicate = false;
    bool _effectsMute = false;
    eng::ObjectPtr<eng::AudioSource> _mSource;
    eng::Transform* _transform = nullptr;
    std::map<std::string, Players, std::less<>> _audioCount;
    std::map<std::string, Players, std::less<>> _audioPool;
};
