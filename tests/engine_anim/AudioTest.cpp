/*
 * Checks how clips are found through a JSON manifest and how sources play them, step by step,
 * against a backend. Clip tests load either from the default resources folder or from a temporary
 * one that UseManifest writes and makes current. The folder setting lives in Paths, outside the
 * fixture, so the fixture puts it back after each test. The playback test swaps in a backend that
 * writes each call as a line of text, then compares the whole list, so an extra or missing call
 * fails as surely as a wrong one.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/EngineFixture.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Resources.h"

using namespace eng;

namespace {
// Shares its list with the test: sources still playing at the end stop during engine teardown.
struct RecordingBackend : AudioBackend {
    std::shared_ptr<std::vector<std::string>> calls;
    explicit RecordingBackend(std::shared_ptr<std::vector<std::string>> c) : calls(std::move(c)) {}
    // Reads the name through the clip pointer with no check, so Play and Stop may only arrive for
    // a source that has a clip.
    void Play(const AudioSource& s) override { calls->push_back("play " + s.clip()->name); }
    void Stop(const AudioSource& s) override { calls->push_back("stop " + s.clip()->name); }
    // std::to_string prints six decimals, so a volume of 1 is recorded as "changed 1.000000".
    void Changed(const AudioSource& s) override { calls->push_back("changed " + std::to_string(s.volume())); }
};

class AudioTest : public test::EngineTest {
protected:
    // Runs after TearDown and also for tests that never set a folder, so no test inherits the
    // folder of the one before.
    ~AudioTest() override { Paths::SetResourcesDir({}); }

    // A resources folder holding only the given clip list.
    void UseManifest(const std::string& text) {
        // The process id keeps test processes that run side by side apart. Within one process the
        // path stays the same.
        const auto dir = std::filesystem::temp_directory_path() /
                         ("skarvel_audio_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Audio");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anything can load it. Opening it also truncates what an earlier call
        // wrote.
        std::ofstream(dir / "Audio" / "clips.json") << text;
        Paths::SetResourcesDir(dir);
        tempDir = dir;
    }
    void TearDown() override {
        // The path stays empty unless UseManifest ran, and then there is nothing to delete.
        if (!tempDir.empty()) std::filesystem::remove_all(tempDir);
    }
    std::filesystem::path tempDir;

    // Folds a failed load into null, so a test can compare pointers. The error text is lost here,
    // but the log still counts it.
    const AudioClip* Clip(const char* path) {
        auto r = AudioClip::Load(path);
        return r ? *r : nullptr;
    }
};
}  // namespace

TEST_F(AudioTest, ClipsComeFromTheManifestAndMissingOnesAreErrors) {
    auto click = AudioClip::Load("Audio/example_click");
    ASSERT_TRUE(click.ok()) << click.error();
    EXPECT_EQ((*click)->name, "example_click");
    EXPECT_FLOAT_EQ((*click)->length, 0.25f);
    // Compares addresses, not contents: a second load must hand back the same clip object.
    EXPECT_EQ(AudioClip::Load("Audio/example_click").value(), *click);  // loaded once

    auto missing = AudioClip::Load("Audio/NoSuchSound");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("Audio/NoSuchSound"), std::string::npos);
    EXPECT_FALSE(AudioClip::Load("example_click").ok());  // not under Audio/
    EXPECT_FALSE(AudioClip::Load("Audio/").ok());
    // One error for each refused load above: the unknown name, the path outside Audio/ and the
    // empty name.
    EXPECT_EQ(log.errors(), 3);
}

TEST_F(AudioTest, BrokenManifestsAndEntriesAreReported) {
    UseManifest("{ \"clips\": [ ");
    auto r = AudioClip::Load("Audio/example_click");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find("not valid JSON"), std::string::npos);

    // The old engine goes before the new one is built, so two never exist at once. The new engine
    // starts without the state of the failed load, and the cleared log lets the count below start
    // from zero.
    engine.reset();
    engine = std::make_unique<Engine>();
    log.Clear();
    UseManifest(R"({ "clips": [ { "name": "Hit", "length": 0.3 }, { "name": "NoLength" },
                               { "name": "Neg", "length": -1 }, { "name": "Hit", "length": 9 } ] })");
    const AudioClip* hit = Clip("Audio/Hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->length, 0.3f);  // the first of the two is kept
    EXPECT_EQ(Clip("Audio/NoLength"), nullptr);
    EXPECT_EQ(log.errors(), 4);  // two bad entries, one duplicate, one failed load
}

TEST_F(AudioTest, SourcesPlayInRealTimeAndTellTheBackend) {
    auto shared = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& calls = *shared;
    engine->Service<AudioService>().SetBackend(std::make_unique<RecordingBackend>(shared));
    GameObject* g = GameObject::Create("player");
    auto* src = g->AddComponent<AudioSource>();
    src->Play();  // no clip: a warning, no sound
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(log.Contains("no clip"));

    src->set_clip(Clip("Audio/example_click"));
    // Set before Play, so it adds no "changed" line to the list checked below.
    src->set_volume(0.3f);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Time::set_timeScale(0.f);  // a sound runs on in a paused game
    // At 60 steps a second 14 steps make 0.233 s, just short of the clip's 0.25 s. The next step
    // reaches 15 / 60 = 0.25 and ends the sound.
    Step(14);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 14.f / 60.f, 1e-4f);
    Step();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(calls, (std::vector<std::string>{"play example_click", "stop example_click"}));

    // Looping goes round; volume and mute changes reach the backend; hiding stops it.
    calls.clear();
    src->set_clip(Clip("Audio/example_loop"));
    src->set_loop(true);
    src->Play();
    // 150 steps are 2.5 s, and a position of 0.5 s shows that whole passes were taken off. The
    // time scale is still 0 here.
    Step(150);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.5f, 1e-3f);
    // The volume is clamped to 1 first, and the backend hears the clamped value.
    src->set_volume(2.f);
    EXPECT_FLOAT_EQ(src->volume(), 1.f);
    g->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    src->Play();  // hidden: refused
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(calls, (std::vector<std::string>{"play example_loop", "changed 1.000000", "stop example_loop"}));

    // A copy of the object takes the settings, not the sound.
    g->SetActive(true);
    // The object must be shown again first, as a hidden one refuses Play. The source has to be
    // playing when it is copied, or a silent copy would prove nothing.
    src->Play();
    GameObject* copy = Resources::Instantiate(*g);
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_EQ(copied->clip(), src->clip());
    EXPECT_TRUE(copied->loop());
    EXPECT_EQ(log.errors(), 0);
}
