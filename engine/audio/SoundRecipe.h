#pragma once
// A clip's sound written as text and synthesised when the clip is first loaded, so the game can
// be heard without recorded files. One recipe per clip, resources/Audio/<name>.sfx:
//
//   # a comment (from a '#' that opens the line or follows a blank)
//   length 0.21          seconds; must equal the clip's length in clips.json
//   volume 0.5           the peak the rendered sound is scaled to (0.1 to 1: -20 dB to 0 dB)
//   loop                 the sound repeats: what rings on past the end is folded onto the start
//   tone  wave=square freq=880 to=440 at=0 dur=0.2 attack=0.005 release=0.15 gain=1
//   notes wave=triangle step=0.25 repeat=2 gain=0.6 release=0.2 : C4 E4 G4*2 - C5
//
// A `tone` is one voice: `wave` sine, square, saw, triangle or noise; its pitch sweeps
// exponentially from `freq` to `to` (Hz) over `dur` seconds starting at `at`; it rises over
// `attack`, falls to silence over its last `release` seconds and is scaled by `gain`. `lowpass`
// (Hz) smooths it (noise becomes a rumble or a hiss). `notes` plays a tone per token, one `step`
// apart from `at`: a note name with its octave (C4, F#3, Bb5), `*n` holding it n steps, "-" a
// rest; the whole line repeats `repeat` times. Every key but `wave` has a default.
//
// Rendering is deterministic (noise from a fixed seed per voice) and gives exactly
// round(length x rate) mono samples.
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Result.h"

namespace eng {

struct SoundVoice {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };
    Wave wave = Wave::Sine;
    float freq = 440.f, to = 440.f;
    float at = 0.f, dur = 0.f;
    float attack = 0.005f, release = 0.05f;
    float gain = 1.f;
    float lowpass = 0.f;  // 0: none
};

struct SoundRecipe {
    float length = 0.f;
    float volume = 0.5f;
    bool loop = false;
    std::vector<SoundVoice> voices;
};

// The recipe in `text`, or the first line that is wrong and why.
Result<SoundRecipe> ParseSoundRecipe(std::string_view text);

// The recipe's mono samples at `sampleRate`, peak scaled to the recipe's volume.
std::vector<float> RenderSoundRecipe(const SoundRecipe& recipe, int sampleRate);

}  // namespace eng
