/*
 * Checks that PlayerPrefs keeps typed values in prefs.json inside the data folder, and what it
 * does with bad text and damaged files. The fixture points Paths at a scratch folder and resets
 * the store around each test, because both hold state that outlasts a single test. Reload stands
 * in for a restart: values read after it must have come from disk. The damage tests plant a file
 * first, then let the next read find it, report it and move it to prefs.json.corrupt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The folder is set before the reset, so whatever the store loads next comes from this test's
    // folder and not from an earlier one.
    void SetUp() override {
        Paths::SetDataDir(dir_.path());
        PlayerPrefs::ResetForTests();
    }
    // Runs before dir_ is destroyed, so the store has let go of this test's values while its
    // folder still exists.
    void TearDown() override {
        PlayerPrefs::ResetForTests();
        Paths::SetDataDir({});
    }
    fs::path File() const { return dir_.path() / "prefs.json"; }
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_.path())) names.push_back(e.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to make comparisons
        // stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    platform_test::ScratchDir dir_;
};

TEST_F(PlayerPrefsTest, MissingKeysGiveDefaultsAndWriteNothing) {
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "");
    EXPECT_EQ(PlayerPrefs::GetString("name", "Guest"), "Guest");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::DeleteKey("coins");
    EXPECT_FALSE(Paths::Exists(File()));
}

TEST_F(PlayerPrefsTest, ValuesSurviveARestartWithoutSave) {
    const float inf = std::numeric_limits<float>::infinity();
    PlayerPrefs::SetInt("coins", 1250);
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetFloat("volume", 0.1f);
    // JSON has no number for NaN or the infinities, so these three check that such floats still
    // survive the trip through the file.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", inf);
    PlayerPrefs::SetFloat("-inf", -inf);
    PlayerPrefs::SetString("name", "Spieler \"1\" \xe2\x9c\x93");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::SetString("retyped", "text");
    PlayerPrefs::SetInt("retyped", 3);

    PlayerPrefs::Reload();  // as if the game had been killed and started again

    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1250);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), inf);
    EXPECT_EQ(PlayerPrefs::GetFloat("-inf"), -inf);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Spieler \"1\" \xe2\x9c\x93");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // The default "x" would come back if a stored empty string were mistaken for a missing key.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("retyped"), 3);

    // Another type under the same key gives the default.
    EXPECT_EQ(PlayerPrefs::GetString("coins", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("coins", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetInt("name", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 9), 9);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    // Every write went through a temp file that is gone now.
    EXPECT_EQ(Listing(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8IsRefused) {
    LogCapture log;
    PlayerPrefs::SetString("name", "bad \xff");
    // The byte c3 opens a two-byte UTF-8 sequence that never finishes, so here the key is refused,
    // where the call above fails on its value.
    PlayerPrefs::SetInt("bad \xc3", 1);
    EXPECT_EQ(log.errors(), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::SetInt("ok", 1);  // the store still saves
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("ok"), 1);
}

TEST_F(PlayerPrefsTest, UnusableFileIsReportedOnceMovedAsideAndReplaced) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool asideIsFolder = false;
    };
    // The inner lambda copies the bytes because it is called from the loop below, long after the
    // parameter is gone.
    auto write = [](std::string bytes) {
        return [bytes](const fs::path& f) { ASSERT_TRUE(Paths::WriteFileAtomic(f, bytes).ok()); };
    };
    const std::vector<Case> cases = {
        {"not JSON", write("{\"coins\": {\"t\":\"i\",")},
        {"empty file", write("")},
        {"not an object", write("[1, 2, 3]")},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(File());
        // Appending with += gives the sibling prefs.json.corrupt, where / would name a child of
        // prefs.json. Both paths are cleared so that one case's leftovers cannot satisfy the next.
        fs::remove_all(fs::path(File()) += ".corrupt");
        c.make(File());
        PlayerPrefs::Reload();

        // Capture starts after Reload, yet the error is still expected, so the file must be
        // examined by the first read and not by Reload itself.
        LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
        EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
        EXPECT_EQ(log.errors(), 1);
        EXPECT_TRUE(log.Contains("prefs.json.corrupt")) << log.text();
        EXPECT_EQ(fs::is_directory(fs::path(File()) += ".corrupt"), c.asideIsFolder);

        PlayerPrefs::SetInt("coins", 5);
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
        // Still one error after saving and reloading: the replacement file loads without
        // complaint.
        EXPECT_EQ(log.errors(), 1);
    }
}

TEST_F(PlayerPrefsTest, MalformedEntriesAreDroppedAndTheOriginalKept) {
    // Two entries are good: "coins", and "vol", whose whole number 2 is accepted as the float 2.
    // Four are dropped: "huge" exceeds the int limit of 2147483647, "odd" has an unaccepted type
    // tag, "plain" is a bare number instead of an object, and "name" is tagged like a string but
    // holds a number.
    const std::string original =
        R"({"coins": {"t": "i", "v": 12}, "huge": {"t": "i", "v": 9999999999}, "odd": {"t": "q", "v": 1},)"
        R"( "plain": 4, "name": {"t": "s", "v": 3}, "vol": {"t": "f", "v": 2}})";
    ASSERT_TRUE(Paths::WriteFileAtomic(File(), original).ok());
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat("vol"), 2.f);
    for (const char* key : {"huge", "odd", "plain", "name"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(log.errors(), 1);
    EXPECT_TRUE(log.Contains("4 malformed")) << log.text();
    EXPECT_EQ(Paths::ReadFile(fs::path(File()) += ".corrupt").value(), original);
}

}  // namespace
}  // namespace eng
