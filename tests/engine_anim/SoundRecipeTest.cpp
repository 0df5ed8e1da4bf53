// Sound recipes: what a recipe text may say, and what it renders to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "support/EngineFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/platform/Paths.h"

using namespace eng;

namespace {

// Samples per second for every render here. Multiplying seconds by it gives a sample index, so
// 0.25 s is sample 12000.
constexpr int kRate = 48000;

// Largest absolute sample, or 0 for an empty buffer.
float Peak(const std::vector<float>& s) {
    float p = 0.f;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

// Sum of squares over the samples from "from" up to but not including "to", cut off at the end of
// the buffer. Squares cannot cancel out, so a sum of 0 is used below as the test for silence.
float Energy(const std::vector<float>& s, size_t from, size_t to) {
    float e = 0.f;
    for (size_t i = from; i < to && i < s.size(); ++i) e += s[i] * s[i];
    return e;
}

TEST(SoundRecipeTest, BadRecipesNameTheirLine) {
    const struct {
        const char* text;
        const char* error;  // a part of the message
    } cases[] = {
        {"tone wave=sine", "no length"},
        {"length 1", "no tone or notes"},
        {"length 0\ntone wave=sine", "line 1: length must be above 0"},
        {"length 1\nvolume 2\ntone wave=sine", "line 2: volume must be between 0.1 and 1"},
        {"length 1\ntone wave=organ", "line 2: unknown wave 'organ'"},
        {"length 1\ntone freq=440", "line 2: no wave="},
        {"length 1\ntone wave=sine freq=-3", "'freq=-3' needs a number"},
        {"length 1\ntone wave=sine pitch=3", "unknown or out-of-range key 'pitch=3'"},
        {"length 1\ntone wave=sine freq", "'freq' is not key=value"},
        {"length 1\nnotes wave=sine step=0.1 : C4 H4", "'H4' is not a note"},
        {"length 1\nnotes wave=sine step=0.1", "notes needs ': '"},
        {"length 1\nnotes wave=sine : C4*0", "hold 1 to 64 steps"},
        {"length 1\ntone wave=sine at=2", "a voice starts after the end"},
        {"length 1\nreverb on\ntone wave=sine", "line 2: unknown line 'reverb'"},
    };
    // Each recipe must fail with a message that contains the given part. Lines count from 1, and
    // faults of the whole text, such as a missing length, are expected without a line number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = ParseSoundRecipe(c.text);
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
    }
}

TEST(SoundRecipeTest, RendersExactlyItsLengthAtItsVolume) {
    const auto r = ParseSoundRecipe(
        "# a comment line\n"
        "length 0.21   # seconds\n"
        "volume 0.4\n"
        "tone wave=square freq=880 to=440 dur=0.1 release=0.05\n"
        "tone wave=noise at=0.05 dur=0.1 lowpass=2000 gain=0.5\n");
    ASSERT_TRUE(r.ok()) << r.error();
    const std::vector<float> s = RenderSoundRecipe(*r, kRate);
    // 0.21 has no exact binary form, so the product may fall a hair below 10080. Rounding gives
    // 10080 where a plain cast could give 10079.
    EXPECT_EQ(s.size(), static_cast<size_t>(std::lround(0.21 * kRate)));
    // The peak lands on 0.4 although two voices with different gains overlap, so the finished mix
    // is scaled to the volume line.
    EXPECT_NEAR(Peak(s), 0.4f, 1e-5f);
    // The tone is over by 0.1 + 0.05 = 0.15 s at the latest, and the noise runs from 0.05 s for
    // 0.1 s. From 0.16 s on nothing may sound.
    EXPECT_EQ(Energy(s, static_cast<size_t>(0.16 * kRate), s.size()), 0.f) << "silent after its voices end";
    // Exact equality covers the noise voice too, so its samples must not depend on a random seed
    // that changes between renders.
    EXPECT_EQ(RenderSoundRecipe(*r, kRate), s) << "the same samples every time";
}

TEST(SoundRecipeTest, NotesPlayTheirPitchesOneStepApart) {
    const auto r = ParseSoundRecipe("length 1\nnotes wave=sine step=0.25 attack=0 release=0 : A4 - A5*2  # A4, rest, A5\n");
    ASSERT_TRUE(r.ok()) << r.error();
    // The rest makes no voice of its own but still uses up a step. A4 starts at 0, the rest at
    // 0.25, and A5*2 at 0.5 for 2 x 0.25 = 0.5 s.
    ASSERT_EQ(r->voices.size(), 2u);
    // The # inside F#4 is a sharp, while the later one starts a comment, so the parser must tell
    // them apart within one line.
    const auto sharp = ParseSoundRecipe("length 1\nnotes wave=sine : F#4 Bb3 # two notes\n");
    ASSERT_TRUE(sharp.ok()) << sharp.error();
    ASSERT_EQ(sharp->voices.size(), 2u);
    // Pitches count in semitones from A4 at 440 Hz. F#4 is 3 below, 440 x 2^(-3/12) = 369.99, and
    // Bb3 is 11 below, 440 x 2^(-11/12) = 233.08.
    EXPECT_NEAR(sharp->voices[0].freq, 369.99f, 0.01f);
    EXPECT_NEAR(sharp->voices[1].freq, 233.08f, 0.01f);
    EXPECT_FLOAT_EQ(r->voices[0].freq, 440.f);
    EXPECT_FLOAT_EQ(r->voices[1].freq, 880.f);
    EXPECT_FLOAT_EQ(r->voices[1].at, 0.5f);
    EXPECT_FLOAT_EQ(r->voices[1].dur, 0.5f);
    const std::vector<float> s = RenderSoundRecipe(*r, kRate);
    // Rising zero crossings in the first quarter second: 440 Hz gives 110.
    int crossings = 0;
    // Counts each step from below zero to zero or above. It starts at 1 because it looks back one
    // sample, and the sine's own start at zero is not counted, hence the tolerance of 1.
    for (size_t i = 1; i < static_cast<size_t>(0.25 * kRate); ++i) crossings += s[i - 1] < 0.f && s[i] >= 0.f;
    EXPECT_NEAR(crossings, 110, 1);
    // The rest fills 0.25 s to 0.5 s; the window stays 0.01 s inside both ends.
    EXPECT_EQ(Energy(s, static_cast<size_t>(0.26 * kRate), static_cast<size_t>(0.49 * kRate)), 0.f) << "the rest";
}

TEST(SoundRecipeTest, ALoopFoldsWhatRingsPastTheEndOntoItsStart) {
    const char* text = "length 1\ntone wave=sine freq=300 at=0.5 dur=1 attack=0 release=0\n";
    auto once = ParseSoundRecipe(text);
    // The tone starts at 0.5 s and lasts 1 s, so it rings 0.5 s past the end. Without the loop
    // line that tail is cut off; with it, the tail lands on the first half second.
    auto looped = ParseSoundRecipe(std::string(text) + "loop\n");
    ASSERT_TRUE(once.ok() && looped.ok());
    const auto a = RenderSoundRecipe(*once, kRate), b = RenderSoundRecipe(*looped, kRate);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(Energy(a, 0, kRate / 2), 0.f);
    // A sine of amplitude A over these 24000 samples sums to about 12000 x A x A, so 100 asks only
    // for an amplitude above roughly 0.09.
    EXPECT_GT(Energy(b, 0, kRate / 2), 100.f) << "the tail goes on at the start of the next pass";
}

// The clip table takes a file named after the clip over its recipe.
class SoundRecipeClipTest : public test::EngineTest {
protected:
    // Puts the folder setting back before deleting the folder, so Paths never points at a
    // directory that is gone.
    ~SoundRecipeClipTest() override {
        Paths::SetResourcesDir({});
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("skarvel_recipe_test_" + std::to_string(::getpid()));
};

TEST_F(SoundRecipeClipTest, ARealFileWinsOverTheRecipe) {
    std::filesystem::create_directories(dir / "Audio");
    std::ofstream(dir / "Audio" / "clips.json")
        << R"({"clips":[{"name":"a","length":1},{"name":"b","length":1},{"name":"c","length":1}]})";
    std::ofstream(dir / "Audio" / "a.sfx") << "length 1\ntone wave=sine\n";
    std::ofstream(dir / "Audio" / "b.sfx") << "length 1\ntone wave=sine\n";
    // Just four bytes, not a playable sound: the lookup checked here goes by the file being there,
    // not by what it holds.
    std::ofstream(dir / "Audio" / "b.wav") << "RIFF";
    // Set only once all files are written, so the loads below see the complete folder.
    Paths::SetResourcesDir(dir);
    const AudioClip* a = *AudioClip::Load("Audio/a");
    const AudioClip* b = *AudioClip::Load("Audio/b");
    const AudioClip* c = *AudioClip::Load("Audio/c");
    EXPECT_EQ(a->recipe, "a.sfx");
    EXPECT_EQ(a->file, "");
    EXPECT_EQ(b->file, "b.wav");
    EXPECT_EQ(b->recipe, "");
    EXPECT_EQ(c->file + c->recipe, "") << "neither: silent";
}

}  // namespace
