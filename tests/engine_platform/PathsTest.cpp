/*
 * Runs the Paths calls against real files: atomic writes and reads, the errors they return, and
 * how the data and resources folders are chosen. Each test works in its own ScratchDir, removed
 * when the test ends, and ScopedEnv puts environment variables back at the end of its scope. The
 * folder settings outlive a test, so one that sets a folder clears it again with an empty path.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

using platform_test::ScopedEnv;
using platform_test::ScratchDir;

std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

TEST(PathsTest, AtomicWriteReplacesTheFileAndLeavesNoTempFile) {
    ScratchDir dir;
    const fs::path file = dir.path() / "save.bin";
    // The length is given because the text holds a zero byte; without it the string would end
    // after the "a" and the write would never be tried on binary data.
    const std::string binary("a\0b\n\xff", 5);
    ASSERT_TRUE(Paths::WriteFileAtomic(file, "old").ok());
    const Result<bool> w = Paths::WriteFileAtomic(file, binary);
    ASSERT_TRUE(w.ok()) << w.error();
    EXPECT_EQ(Paths::ReadFile(file).value(), binary);
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"save.bin"});

    const fs::path secret = dir.path() / "token";
    ASSERT_TRUE(Paths::WriteFileAtomic(secret, "s3", 0600).ok());
    struct stat st {};
    ASSERT_EQ(::stat(secret.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries, leaving only the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PathsTest, FailuresAreReportedAndLeaveNothingBehind) {
    ScratchDir dir;
    const Result<bool> noFolder = Paths::WriteFileAtomic(dir.path() / "missing" / "f.txt", "x");
    ASSERT_FALSE(noFolder.ok());
    EXPECT_NE(noFolder.error().find("missing"), std::string::npos);

    // Renaming over a folder fails; the temp file must go.
    fs::create_directory(dir.path() / "taken");
    fs::create_directory(dir.path() / "taken" / "inner");
    EXPECT_FALSE(Paths::WriteFileAtomic(dir.path() / "taken", "x").ok());
    // Listing does not descend, so "inner" is not expected; a "missing" folder made by the first
    // write or a temp file left by the second would show up here.
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"taken"});

    const Result<std::string> missing = Paths::ReadFile(dir.path() / "nope.txt");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("nope.txt"), std::string::npos);
    EXPECT_FALSE(Paths::ReadFile(dir.path()).ok());  // a folder is not a file
    EXPECT_FALSE(Paths::Exists(dir.path() / "nope.txt"));
    EXPECT_TRUE(Paths::Exists(dir.path() / "taken"));
}

TEST(PathsTest, DataDirPrecedenceAndCreation) {
    ScratchDir dir;
    const fs::path set = dir.path() / "set", env = dir.path() / "env", xdg = dir.path() / "xdg", home = dir.path() / "home";
    {
        ScopedEnv a("SKARVEL_DATA_DIR", env.string()), b("XDG_DATA_HOME", xdg.string()), c("HOME", home.string());
        Paths::SetDataDir(set);
        EXPECT_EQ(Paths::DataDir(), set);
        EXPECT_TRUE(fs::is_directory(set));
        Paths::SetDataDir({});
        EXPECT_EQ(Paths::DataDir(), env);
        EXPECT_TRUE(fs::is_directory(env));
    }
    {
        ScopedEnv a("SKARVEL_DATA_DIR", std::nullopt), b("XDG_DATA_HOME", xdg.string()), c("HOME", home.string());
        // "skarvel" is appended here, while a folder from SKARVEL_DATA_DIR is used exactly as
        // given.
        EXPECT_EQ(Paths::DataDir(), xdg / "skarvel");
    }
    {
        // A relative XDG_DATA_HOME is passed over, so the choice falls through to HOME.
        ScopedEnv a("SKARVEL_DATA_DIR", std::nullopt), b("XDG_DATA_HOME", "relative/ignored"), c("HOME", home.string());
        EXPECT_EQ(Paths::DataDir(), home / ".local" / "share" / "skarvel");
        EXPECT_TRUE(fs::is_directory(home / ".local" / "share" / "skarvel"));
    }
    // A folder that cannot be made is reported once, not on every call.
    ASSERT_TRUE(Paths::WriteFileAtomic(dir.path() / "file", "x").ok());
    // "file" is a regular file, so no folder can be created beneath it.
    Paths::SetDataDir(dir.path() / "file" / "sub");
    LogCapture log;
    Paths::DataDir();
    Paths::DataDir();
    EXPECT_EQ(log.errors(), 1);
    Paths::SetDataDir({});
}

TEST(PathsTest, ResourcesDirPrefersTheSettingThenTheEnvironment) {
    ScratchDir dir;
    ScopedEnv env("SKARVEL_RESOURCES", (dir.path() / "env").string());
    EXPECT_EQ(Paths::ResourcesDir(), dir.path() / "env");
    Paths::SetResourcesDir(dir.path() / "set");
    EXPECT_EQ(Paths::ResourcesDir(), dir.path() / "set");
    // Clearing the setting uncovers the variable again and keeps this path from reaching later
    // tests.
    Paths::SetResourcesDir({});
    EXPECT_EQ(Paths::ResourcesDir(), dir.path() / "env");
}

}  // namespace
}  // namespace eng
