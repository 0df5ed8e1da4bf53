/*
 * Turns a text recipe into a list of voices, and such a list into audio samples. The parser works
 * line by line: it cuts the comment, splits off the note list after a colon, and reads the
 * remaining words. A tone line adds one voice and a notes line adds one for each sounding note.
 * Voices that run to the end get their duration only after the last line, so the length line may
 * stand anywhere. Rendering mixes all voices into one buffer and then scales it to the recipe's
 * volume.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/codec/Text.h"

namespace eng {
namespace {

// Dropping '\r' lets files with Windows line ends parse, since the text is split at '\n' alone.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits on runs of blanks.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        const size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        // Blanks at the end of the text leave i equal to start, and no empty word is added.
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// The frequency of a note name such as "A4" (440 Hz), "F#3" or "Bb5"; 0 when it is none.
float NoteFrequency(std::string_view n) {
    // Indexed by letter from 'A', but counted from C because octave numbers change at C.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (n.size() < 2 || n[0] < 'A' || n[0] > 'G') return 0.f;
    int semis = kSemitone[n[0] - 'A'];
    size_t i = 1;
    if (n[i] == '#') ++semis, ++i;
    else if (n[i] == 'b') --semis, ++i;
    // Exactly one octave digit must remain. The size test comes first, so "A#" is refused before
    // n[i] could read past its end.
    if (i + 1 != n.size() || n[i] < '0' || n[i] > '8') return 0.f;
    // A4 gives 12 * 5 + 9 = 69, hence 440 Hz. F#3 gives 12 * 4 + 6 = 54, which is 15 semitones
    // lower, about 185 Hz.
    const int midi = 12 * (n[i] - '0' + 1) + semis;
    return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f);
}

// What one tone or notes line sets. The have flags tell a key that was given from a default, so
// the parser can demand a wave and fill in `to` and `dur` itself. step and repeat matter only to
// notes lines.
struct Keys {
    SoundVoice voice;
    float step = 0.25f;
    int repeat = 1;
    bool haveWave = false, haveTo = false, haveDur = false;
};

// Reads "key=value" words into `k`; the error names the word.
bool ReadKeys(const std::vector<std::string_view>& words, size_t from, Keys& k, std::string& error) {
    for (size_t i = from; i < words.size(); ++i) {
        const std::string_view w = words[i];
        const size_t eq = w.find('=');
        // The comma expression stores the message and then returns false; the other error returns
        // here work the same way.
        if (eq == std::string_view::npos) return error = "'" + std::string(w) + "' is not key=value", false;
        const std::string_view key = w.substr(0, eq), value = w.substr(eq + 1);
        if (key == "wave") {
            static constexpr std::pair<std::string_view, SoundVoice::Wave> kWaves[] = {
                {"sine", SoundVoice::Wave::Sine},   {"square", SoundVoice::Wave::Square},
                {"saw", SoundVoice::Wave::Saw},     {"triangle", SoundVoice::Wave::Triangle},
                {"noise", SoundVoice::Wave::Noise}};
            const auto* it = std::find_if(std::begin(kWaves), std::end(kWaves), [&](const auto& p) { return p.first == value; });
            if (it == std::end(kWaves)) return error = "unknown wave '" + std::string(value) + "'", false;
            k.voice.wave = it->second;
            k.haveWave = true;
            continue;
        }
        const Result<float> number = ParseFloat(value);
        // Refusing negative numbers here leaves a negative duration free to serve as the parser's
        // "to the end" mark.
        if (!number || !std::isfinite(*number) || *number < 0.f)
            return error = "'" + std::string(w) + "' needs a number of at least 0", false;
        const float v = *number;
        // A step or repeat outside its range fails its own test and falls through to the last
        // branch, hence the shared message. A repeat of 2.7 is cut to 2, and a key given twice
        // keeps its last value.
        if (key == "freq") k.voice.freq = v;
        else if (key == "to") k.voice.to = v, k.haveTo = true;
        else if (key == "at") k.voice.at = v;
        else if (key == "dur") k.voice.dur = v, k.haveDur = true;
        else if (key == "attack") k.voice.attack = v;
        else if (key == "release") k.voice.release = v;
        else if (key == "gain") k.voice.gain = v;
        else if (key == "lowpass") k.voice.lowpass = v;
        else if (key == "step" && v > 0.f) k.step = v;
        else if (key == "repeat" && v >= 1.f && v <= 1000.f) k.repeat = static_cast<int>(v);
        else return error = "unknown or out-of-range key '" + std::string(w) + "'", false;
    }
    if (!k.haveWave) return error = "no wave=", false;
    return true;
}

// Returns one sample between -1 and 1. The phase counts whole cycles, so only its fraction shapes
// the wave. Noise ignores the phase and advances the caller's generator state instead, so a
// frequency has no effect on it.
float Sample(SoundVoice::Wave wave, double phase, uint32_t& noise) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case SoundVoice::Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
        case SoundVoice::Wave::Square: return p < 0.5 ? 1.f : -1.f;
        case SoundVoice::Wave::Saw: return static_cast<float>(2.0 * p - 1.0);
        // Rises from -1 at 0 to 1 at half a cycle and falls back; at 0.25 and 0.75 it is 0.
        case SoundVoice::Wave::Triangle: return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case SoundVoice::Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            // The upper 24 bits, which a float holds exactly, are mapped from 0..16777215 to -1 up
            // to just below 1.
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.f;
    }
    return 0.f;
}

}  // namespace

Result<SoundRecipe> ParseSoundRecipe(std::string_view text) {
    SoundRecipe r;
    bool haveLength = false;
    int lineNo = 0;
    for (const std::string& raw : Split(text, '\n')) {
        ++lineNo;
        // line, tokens and the words are views into `raw` and end with this pass of the loop, so
        // whatever is kept or reported is copied.
        std::string_view line = raw;
        // A comment starts at a '#' that opens the line or follows a blank ("F#4" is a note).
        for (size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line = line.substr(0, i);
                break;
            }
        line = Trim(line);
        if (line.empty()) continue;
        const auto fail = [&](const std::string& why) {
            return Result<SoundRecipe>::Fail("line " + std::to_string(lineNo) + ": " + why);
        };
        std::string_view tokens;  // the note list of a `notes` line
        if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            tokens = line.substr(colon + 1);
            line = Trim(line.substr(0, colon));
        }
        const std::vector<std::string_view> words = Words(line);
        const std::string_view head = words[0];
        if (head == "length" || head == "volume") {
            // A wrong word count becomes a failed result, so both mistakes share the message
            // below.
            const Result<float> v = words.size() == 2 ? ParseFloat(words[1]) : Result<float>::Fail("");
            if (!v || !std::isfinite(*v)) return fail(std::string(head) + " needs one number");
            if (head == "length") {
                if (*v <= 0.f || *v > 600.f) return fail("length must be above 0 and at most 600 s");
                r.length = *v;
                haveLength = true;
            } else {
                if (*v < 0.1f || *v > 1.f) return fail("volume must be between 0.1 and 1");
                r.volume = *v;
            }
        } else if (head == "loop") {
            if (words.size() != 1) return fail("loop takes no value");
            r.loop = true;
        } else if (head == "tone" || head == "notes") {
            Keys k;
            std::string error;
            if (!ReadKeys(words, 1, k, error)) return fail(error);
            if (head == "tone") {
                if (!tokens.empty()) return fail("a tone has no note list");
                // Equal ends make the sweep zero, so the tone holds its pitch.
                if (!k.haveTo) k.voice.to = k.voice.freq;
                if (!k.haveDur) k.voice.dur = -1.f;  // to the end, once the length is known
                r.voices.push_back(k.voice);
                continue;
            }
            const std::vector<std::string_view> notes = Words(tokens);
            if (notes.empty()) return fail("notes needs ': ' and a list of notes");
            // Running start time of the next note. With at=0 and step=0.25, "A4 -*2 C5" puts A4 at
            // 0 and C5 at 0.75, after a rest of 0.5 s. Repeats go on from where the last pass
            // ended.
            float t = k.voice.at;
            for (int rep = 0; rep < k.repeat; ++rep)
                for (std::string_view n : notes) {
                    int hold = 1;
                    if (const size_t star = n.find('*'); star != std::string_view::npos) {
                        const Result<float> h = ParseFloat(n.substr(star + 1));
                        if (!h || *h < 1.f || *h > 64.f) return fail("'" + std::string(n) + "': hold 1 to 64 steps");
                        // Fractions are cut, so "*2.5" holds for 2 steps.
                        hold = static_cast<int>(*h);
                        // n is the loop's own copy, so the list still has its holds for the next
                        // repeat.
                        n = n.substr(0, star);
                    }
                    // A rest adds no voice but still moves t on below.
                    if (n != "-") {
                        const float f = NoteFrequency(n);
                        if (f <= 0.f) return fail("'" + std::string(n) + "' is not a note");
                        SoundVoice v = k.voice;
                        // The note's pitch replaces any freq or to given on the line.
                        v.freq = v.to = f;
                        v.at = t;
                        v.dur = k.step * static_cast<float>(hold);
                        r.voices.push_back(v);
                    }
                    t += k.step * static_cast<float>(hold);
                }
        } else {
            return fail("unknown line '" + std::string(head) + "'");
        }
    }
    if (!haveLength) return Result<SoundRecipe>::Fail("no length line");
    if (r.voices.empty()) return Result<SoundRecipe>::Fail("no tone or notes line");
    for (SoundVoice& v : r.voices) {
        // Replaces the mark set for a tone without dur: at 0.5 s in a recipe of 2 s it lasts 1.5
        // s. Only the start must lie inside the recipe; a voice may run past the end.
        if (v.dur < 0.f) v.dur = std::max(0.f, r.length - v.at);
        if (v.at >= r.length) return Result<SoundRecipe>::Fail("a voice starts after the end");
    }
    return r;
}

std::vector<float> RenderSoundRecipe(const SoundRecipe& recipe, int sampleRate) {
    const size_t n = static_cast<size_t>(std::lround(recipe.length * static_cast<float>(sampleRate)));
    std::vector<float> out(n, 0.f);
    // Returning here also comes before the division by sampleRate, so a rate of 0 gives an empty
    // buffer.
    if (n == 0) return out;
    const double dt = 1.0 / sampleRate;
    uint32_t seed = 12345u;
    for (const SoundVoice& v : recipe.voices) {
        const size_t start = static_cast<size_t>(std::lround(v.at * sampleRate));
        const size_t count = static_cast<size_t>(std::lround(v.dur * sampleRate));
        // A voice that rounds to no samples is skipped, which also keeps a zero duration out of
        // the sweep's division.
        if (count == 0) continue;
        // Each voice gets its own noise sequence, and the fixed first seed makes a recipe render
        // the same every time.
        uint32_t noise = seed += 7919u;
        // The pitch glides by equal ratios in equal times: from 400 to 100 Hz it passes 200 Hz
        // halfway. A logarithm needs both ends above 0; otherwise the voice stays at freq.
        const double sweep = v.freq > 0.f && v.to > 0.f ? std::log(static_cast<double>(v.to) / v.freq) : 0.0;
        // Weight of a one-pole low-pass filter, where 1 lets the wave through unchanged. A lowpass
        // of 1000 Hz at 44100 samples per second gives about 0.13, so each output moves 13% of the
        // way to the new sample.
        const float smooth = v.lowpass > 0.f ? 1.f - std::exp(-2.f * std::numbers::pi_v<float> * v.lowpass / sampleRate) : 1.f;
        double phase = 0.0;
        float filtered = 0.f;
        for (size_t i = 0; i < count; ++i) {
            const double t = i * dt;
            const double f = sweep != 0.0 ? v.freq * std::exp(sweep * t / v.dur) : v.freq;
            // The phase is summed step by step because f changes during a sweep; f * t would give
            // the wrong pitch.
            phase += f * dt;
            float s = Sample(v.wave, phase, noise);
            filtered += smooth * (s - filtered);
            s = filtered;
            float env = 1.f;
            if (v.attack > 0.f && t < v.attack) env = static_cast<float>(t / v.attack);
            const double left = v.dur - t;
            // Multiplied rather than assigned, so an attack and a release that overlap both apply.
            // With a release of 0.25 s, 0.125 s before the end the factor is 0.5.
            if (v.release > 0.f && left < v.release) env *= static_cast<float>(left / v.release);
            size_t at = start + i;
            if (at >= n) {
                // Positions only grow, so without a loop the rest of this voice lies past the end
                // as well. With one, position n + 5 lands on sample 5.
                if (!recipe.loop) break;
                at %= n;  // the tail rings on into the start of the next pass
            }
            // Overlapping voices add up and may pass 1 until the scaling below.
            out[at] += s * env * v.gain;
        }
    }
    float peak = 0.f;
    for (float s : out) peak = std::max(peak, std::abs(s));
    // A silent mix is left alone, avoiding a division by 0. Otherwise the loudest sample ends at
    // the recipe's volume: a peak of 2.5 and a volume of 0.5 scale by 0.2. A voice's gain
    // therefore counts only relative to the other voices.
    if (peak > 0.f) {
        const float k = recipe.volume / peak;
        for (float& s : out) s *= k;
    }
    return out;
}

}  // namespace eng
