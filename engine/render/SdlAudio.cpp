/*
 * Plays audio sources through an SDL output device by mixing float samples in its callback. A play
 * request decodes or renders the clip's sound once, caches it in the device's format and adds a
 * voice that points at it; the audio thread then advances the voices and sums them. Both sides
 * share the voice list and touch it only with the device locked, while the sound map is used on
 * the calling side alone. Cached sounds stay until the backend is destroyed, so voices can hold
 * plain pointers to them.
 */
#include "engine/render/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

// Decoded sound in the device's format: interleaved float samples.
struct Sound {
    std::vector<float> samples;
};

class SdlAudioBackend final : public AudioBackend {
public:
    ~SdlAudioBackend() override {
        // Closing the device ends the callbacks, so Mix cannot run while the members it reads are
        // being destroyed.
        if (device_) SDL_CloseAudioDevice(device_);
    }

    bool Open(std::string& error) {
        SDL_AudioSpec want{};
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudioBackend::Callback;
        want.userdata = this;
        // Only the rate may differ from the request; SDL converts the rest. Later code must
        // therefore take the rate from spec_.freq rather than assume 48000.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (!device_) {
            error = SDL_GetError();
            return false;
        }
        // SDL opens a device paused; this starts the callbacks.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void Play(const AudioSource& source) override {
        const AudioClip* clip = source.clip();
        if (!clip) return;
        // A file wins over a recipe. Loading comes before the lock, so a slow decode does not hold
        // up the audio thread.
        const Sound* sound = !clip->file.empty() ? Get(clip->file) : !clip->recipe.empty() ? Synthesise(clip->recipe) : nullptr;
        // An empty sound must not become a voice: Mix would wrap a looping one to sample 0, which
        // does not exist.
        if (!sound || sound->samples.empty()) return;
        const size_t frames = sound->samples.size() / spec_.channels;
        // Playback picks up at the source's own time: 1.5 s at 48000 Hz is frame 72000, which in
        // stereo is cursor 144000. A negative time counts as 0, and a time at or past the end
        // starts from the beginning.
        size_t start = static_cast<size_t>(std::max(0.f, source.time()) * static_cast<float>(spec_.freq));
        if (start >= frames) start = 0;
        SDL_LockAudioDevice(device_);
        // Playing again replaces the source's voice, so a source has at most one.
        RemoveLocked(&source);
        voices_.push_back({&source, sound, start * spec_.channels, Gain(source), source.loop()});
        SDL_UnlockAudioDevice(device_);
    }

    void Stop(const AudioSource& source) override {
        SDL_LockAudioDevice(device_);
        RemoveLocked(&source);
        SDL_UnlockAudioDevice(device_);
    }

    // Copies gain and loop into the source's voice, because Mix reads the voice and never the
    // source. A source without a voice is left alone.
    void Changed(const AudioSource& source) override {
        SDL_LockAudioDevice(device_);
        for (Voice& v : voices_)
            if (v.source == &source) {
                v.gain = Gain(source);
                v.loop = source.loop();
            }
        SDL_UnlockAudioDevice(device_);
    }

private:
    struct Voice {
        // Serves only as an identity to compare with; nothing is read through it.
        const AudioSource* source;
        const Sound* sound;
        // Counts single values, not frames, so one stereo frame moves it by two.
        size_t cursor;  // next sample
        float gain;
        bool loop;
    };

    static float Gain(const AudioSource& s) { return s.mute() ? 0.f : s.volume(); }

    // The caller must hold the device lock, because Mix walks the same vector.
    void RemoveLocked(const AudioSource* source) {
        std::erase_if(voices_, [&](const Voice& v) { return v.source == source; });
    }

    // Decodes a clip's file once; a file that cannot be played is reported once and remembered.
    const Sound* Get(const std::string& file) {
        auto it = sounds_.find(file);
        if (it != sounds_.end()) return it->second.get();
        // The empty entry goes in before anything can fail, so after a failure later calls find
        // null and return without trying or logging again.
        std::unique_ptr<Sound>& slot = sounds_[file];
        const auto path = Paths::ResourcesDir() / "Audio" / file;
        if (!Paths::Exists(path)) {
            Log::Info("audio: no file for ", file, "; it stays silent");
            return nullptr;
        }
        auto bytes = Paths::ReadFile(path);
        if (!bytes) {
            Log::Warning("audio: cannot read ", path.string(), ": ", bytes.error());
            return nullptr;
        }
        auto sound = std::make_unique<Sound>();
        std::string why;
        if (!Decode(*bytes, *sound, why)) {
            Log::Warning("audio: cannot play ", path.string(), ": ", why);
            return nullptr;
        }
        slot = std::move(sound);
        return slot.get();
    }

    // Renders a clip's recipe once, mono at the device's rate, spread to its channels; a recipe
    // that does not parse is reported once and stays silent.
    const Sound* Synthesise(const std::string& file) {
        auto it = sounds_.find(file);
        if (it != sounds_.end()) return it->second.get();
        // As in Get, the entry exists before anything can fail. Both methods share the map, keyed
        // by the name alone.
        std::unique_ptr<Sound>& slot = sounds_[file];
        const auto path = Paths::ResourcesDir() / "Audio" / file;
        auto text = Paths::ReadFile(path);
        if (!text) {
            Log::Warning("audio: cannot read ", path.string(), ": ", text.error());
            return nullptr;
        }
        auto recipe = ParseSoundRecipe(*text);
        if (!recipe) {
            Log::Warning("audio: ", path.string(), ": ", recipe.error());
            return nullptr;
        }
        const std::vector<float> mono = RenderSoundRecipe(*recipe, spec_.freq);
        auto sound = std::make_unique<Sound>();
        sound->samples.resize(mono.size() * spec_.channels);
        // With two channels, mono[3] fills samples 6 and 7.
        for (size_t i = 0; i < mono.size(); ++i)
            for (int c = 0; c < spec_.channels; ++c) sound->samples[i * spec_.channels + c] = mono[i];
        slot = std::move(sound);
        return slot.get();
    }

    // Gets raw PCM from one of two decoders, chosen by the leading bytes and not by the file name,
    // then lets an SDL stream convert format, channels and rate to the device's in one pass.
    bool Decode(const std::string& bytes, Sound& out, std::string& why) {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        const int size = static_cast<int>(std::min<size_t>(bytes.size(), 1u << 30));
        std::vector<uint8_t> raw;
        SDL_AudioSpec src{};
        if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0) {
            int channels = 0, rate = 0;
            short* pcm = nullptr;
            const int frames = stb_vorbis_decode_memory(data, size, &channels, &rate, &pcm);
            if (frames < 0 || !pcm || channels <= 0) {
                std::free(pcm);
                why = "not a readable Ogg Vorbis file";
                return false;
            }
            const auto* b = reinterpret_cast<const uint8_t*>(pcm);
            // The frame count is per channel, so 100 stereo frames of 16-bit samples are 400
            // bytes.
            raw.assign(b, b + static_cast<size_t>(frames) * static_cast<size_t>(channels) * sizeof(short));
            std::free(pcm);
            src.freq = rate;
            src.format = AUDIO_S16SYS;
            src.channels = static_cast<Uint8>(std::min(channels, 8));
        } else {
            Uint8* buf = nullptr;
            Uint32 len = 0;
            SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), size);
            // The argument 1 makes SDL close rw itself, on failure too.
            if (!rw || !SDL_LoadWAV_RW(rw, 1, &src, &buf, &len)) {
                why = std::string("only WAV and Ogg Vorbis files play (") + SDL_GetError() + ")";
                return false;
            }
            raw.assign(buf, buf + len);
            SDL_FreeWAV(buf);
        }
        SDL_AudioStream* stream = SDL_NewAudioStream(src.format, src.channels, src.freq, spec_.format, spec_.channels,
                                                     spec_.freq);
        if (!stream) {
            why = SDL_GetError();
            return false;
        }
        // The flush releases the samples the stream holds back for resampling; without it the end
        // of the sound could be missing.
        bool ok = SDL_AudioStreamPut(stream, raw.data(), static_cast<int>(raw.size())) == 0 &&
                  SDL_AudioStreamFlush(stream) == 0;
        if (ok) {
            // The stream counts bytes: 8000 available make 2000 floats.
            const int avail = SDL_AudioStreamAvailable(stream);
            out.samples.resize(static_cast<size_t>(avail) / sizeof(float));
            ok = SDL_AudioStreamGet(stream, out.samples.data(), avail) >= 0;
        }
        if (!ok) why = SDL_GetError();
        SDL_FreeAudioStream(stream);
        return ok;
    }

    // SDL passes the length in bytes: 1024 stereo frames of floats arrive as 8192, which Mix sees
    // as 2048 samples.
    static void SDLCALL Callback(void* self, Uint8* stream, int len) {
        static_cast<SdlAudioBackend*>(self)->Mix(reinterpret_cast<float*>(stream),
                                                 static_cast<size_t>(len) / sizeof(float));
    }

    // Runs on the audio thread with the device locked.
    void Mix(float* out, size_t count) {
        // Voices are added onto the buffer, so it has to start as silence.
        std::fill(out, out + count, 0.f);
        for (size_t i = 0; i < voices_.size();) {
            Voice& v = voices_[i];
            const std::vector<float>& s = v.sound->samples;
            for (size_t k = 0; k < count; ++k) {
                // Testing before each read lets a loop wrap in the middle of a buffer without a
                // gap, while a finished sound simply adds nothing more.
                if (v.cursor >= s.size()) {
                    if (!v.loop) break;
                    v.cursor = 0;
                }
                out[k] += s[v.cursor++] * v.gain;
            }
            // Erasing moves the next voice into slot i, so i advances only when nothing was
            // removed.
            if (v.cursor >= s.size() && !v.loop)
                voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
        // Clamping waits until all voices are summed: 0.7 and 0.6 make 1.3, which goes out as 1.
        for (size_t k = 0; k < count; ++k) out[k] = std::clamp(out[k], -1.f, 1.f);
    }

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::vector<Voice> voices_;
    std::map<std::string, std::unique_ptr<Sound>> sounds_;
};

}  // namespace

// On failure it undoes its own SDL initialisation, so only a successful call needs RemoveSdlAudio.
bool InstallSdlAudio(Engine& engine, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    auto backend = std::make_unique<SdlAudioBackend>();
    if (!backend->Open(error)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Taken before the move, which leaves the local pointer null.
    AudioBackend& installed = *backend;
    engine.Service<AudioService>().SetBackend(std::move(backend));
    // Sources that began before the window opened are heard from where they are.
    for (const auto& go : engine.objects())
        for (const auto& c : go->components())
            if (auto* src = dynamic_cast<const AudioSource*>(c.get()); src && src->isPlaying()) installed.Play(*src);
    return true;
}

// Balances the SDL_InitSubSystem of a successful install, as SDL counts these calls. The backend
// is swapped out first because its device belongs to the subsystem about to quit.
void RemoveSdlAudio(Engine& engine) {
    if (auto* audio = engine.FindService<AudioService>()) audio->SetBackend(nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace eng
