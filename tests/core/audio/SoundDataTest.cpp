// The game's sounds as shipped: every clip the code plays is listed with a length and has a
// recipe (or a file), every recipe renders to exactly its clip's length, neither silent nor
// clipped, and no recipe or listed clip is left over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/audio/SoundRecipe.h"
#include "engine/codec/Json.h"
#include "engine/platform/Paths.h"

namespace {

namespace fs = std::filesystem;

const fs::path kResources = SKARVEL_SOURCE_RESOURCES;
const fs::path kAudio = kResources / "Audio";

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::map<std::string, float> Manifest() {
    std::map<std::string, float> out;
    auto doc = eng::ParseJson(Read(kAudio / "clips.json"));
    if (!doc) return out;
    for (const auto& c : (*doc)["clips"]) out[c["name"].get<std::string>()] = c["length"].get<float>();
    return out;
}

// The clip names the game's code asks for: literals passed to the sound manager's Play and
// PlayBG (directly or through a PlaySound helper), and the constants and fields that hold sound
// names (kLaserSound, hitAudio = "...").
std::map<std::string, std::string> CodeClipNames() {
    static const std::regex call(R"re((?:audio->Play(?:BG)?|AudioMgr::Instance\(\)->Play(?:BG)?|PlaySound)\(\s*"([^"]+)")re");
    static const std::regex named(R"re(\b\w*(?:Sound|Audio|Hitted_\w+)\b[^=\n;(]*=\s*"([^"]+)")re");
    std::map<std::string, std::string> names;  // name -> where
    const fs::path root = kResources.parent_path();
    for (const char* dir : {"battle", "battle_ui", "core", "enemies", "home", "menus", "online", "player"}) {
        if (!fs::exists(root / dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = Read(e.path());
            for (const std::regex* re : {&call, &named})
                for (std::sregex_iterator it(text.begin(), text.end(), *re), end; it != end; ++it)
                    names.emplace((*it)[1].str(), fs::relative(e.path(), root).string());
        }
    }
    return names;
}

TEST(SoundDataTest, EveryClipTheCodePlaysIsListedAndNoListedClipIsLeftOver) {
    const auto manifest = Manifest();
    ASSERT_FALSE(manifest.empty()) << "resources/Audio/clips.json is missing or unreadable";
    const auto code = CodeClipNames();
    ASSERT_GT(code.size(), 20u) << "the scan of the code found almost no sound names";
    for (const auto& [name, where] : code) EXPECT_TRUE(manifest.count(name)) << where << " plays '" << name << "', not in clips.json";
    for (const auto& [name, length] : manifest)
        EXPECT_TRUE(code.count(name) || name.starts_with("example_")) << "'" << name << "' is listed but never played";
}

TEST(SoundDataTest, EveryListedClipHasARecipeOfItsLengthThatIsHeardAndNotClipped) {
    const auto manifest = Manifest();
    constexpr int kRate = 48000;
    for (const auto& [name, length] : manifest) {
        SCOPED_TRACE(name);
        if (fs::exists(kAudio / (name + ".wav")) || fs::exists(kAudio / (name + ".ogg"))) continue;
        const fs::path file = kAudio / (name + ".sfx");
        ASSERT_TRUE(fs::exists(file)) << "no recipe " << file.filename();
        const auto recipe = eng::ParseSoundRecipe(Read(file));
        ASSERT_TRUE(recipe.ok()) << file.filename() << ": " << recipe.error();
        EXPECT_FLOAT_EQ(recipe->length, length) << "the recipe's length differs from clips.json";
        const std::vector<float> s = eng::RenderSoundRecipe(*recipe, kRate);
        EXPECT_EQ(s.size(), static_cast<size_t>(std::lround(length * kRate)));
        float peak = 0.f;
        for (float v : s) peak = std::max(peak, std::abs(v));
        const float db = 20.f * std::log10(std::max(peak, 1e-9f));
        EXPECT_GE(db, -20.f) << "too quiet";
        EXPECT_LE(db, 0.f) << "clipped";
    }
}

TEST(SoundDataTest, EveryRecipeBelongsToAListedClip) {
    const auto manifest = Manifest();
    for (const auto& e : fs::directory_iterator(kAudio)) {
        if (e.path().extension() != ".sfx") continue;
        EXPECT_TRUE(manifest.count(e.path().stem().string())) << e.path().filename() << " has no clip in clips.json";
    }
}

// Shots and hits play many times a second: they stay short and quiet so they layer.
TEST(SoundDataTest, RepeatedBattleSoundsAreShortAndQuiet) {
    for (const char* name : {"etfx_explosion_bullet", "Hitted_Body", "Hitted_Wood", "Hitted_Bone", "etfx_shoot_laser",
                             "footstep01", "BodyHit"}) {
        SCOPED_TRACE(name);
        const auto recipe = eng::ParseSoundRecipe(Read(kAudio / (std::string(name) + ".sfx")));
        ASSERT_TRUE(recipe.ok());
        float heard = 0.f;
        for (const auto& v : recipe->voices) heard = std::max(heard, v.at + v.dur);
        EXPECT_LE(heard, 0.2f);
        EXPECT_LE(recipe->volume, 0.3f);
    }
}

}  // namespace
