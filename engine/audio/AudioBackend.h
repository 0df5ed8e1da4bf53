#pragma once
// Where sources' sounds go. Headless nothing is heard (SilentAudioBackend); the window build
// installs a backend that plays the clips' files. A backend tells sources apart by address;
// a source tells it when it starts, when it stops (also when it is hidden or destroyed) and
// when its volume, mute or loop change while playing.
namespace eng {

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // The source started its clip from source.time().
    virtual void Play(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    virtual void Changed(const AudioSource& source) = 0;
};

class SilentAudioBackend final : public AudioBackend {
public:
    void Play(const AudioSource&) override {}
    void Stop(const AudioSource&) override {}
    void Changed(const AudioSource&) override {}
};

}  // namespace eng
