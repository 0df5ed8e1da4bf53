/*
 * Loads text by name, without its extension, from real files in a temporary resources folder. The
 * fixture makes the folder and points Paths at it; each test writes its files there before loading
 * them.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/platform/Paths.h"
#include "engine/scene/Resources.h"

namespace {

class ResourcesTextTest : public ::testing::Test {
protected:
    ResourcesTextTest() {
        // The process id keeps test processes that run side by side out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("skarvel-res-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Config");
        eng::Paths::SetResourcesDir(root);
    }
    ~ResourcesTextTest() override {
        eng::Paths::SetResourcesDir({});
        // The error_code overload does not report a failed removal by throwing, which would end
        // the process from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / name, std::ios::binary) << text;
    }
    std::filesystem::path root;
};

TEST_F(ResourcesTextTest, ExtensionsAreTriedInOrderAndAFolderIsNoFile) {
    Write("Config/A.txt", "from txt");
    Write("Config/A.json", "from json");
    std::filesystem::create_directories(root / "Config/A.xml");  // not a file: skipped
    EXPECT_EQ(eng::Resources::LoadText("Config/A").value_or("none"), "from txt");
    Write("Config/B", "bare");
    EXPECT_EQ(eng::Resources::LoadText("Config/B").value_or("none"), "bare");
    Write("Config/Empty.xml", "");
    // An empty file counts as found: the result holds "" and does not fall back to "none".
    EXPECT_EQ(eng::Resources::LoadText("Config/Empty").value_or("none"), "");
    // Config/../Config/B would lead to a file that exists, so it is refused for its dots.
    for (const char* bad : {"Config/Missing", "", "/etc/passwd", "../x", "Config/../Config/B"})
        EXPECT_FALSE(eng::Resources::LoadText(bad).has_value()) << bad;
}

TEST_F(ResourcesTextTest, ABufferHoldsTheTextAndTheNulBytesAfterIt) {
    Write("Config/T.xml", "<root/>");
    for (size_t nul : {0u, 1u, 32u}) {
        auto text = eng::Resources::LoadTextBuffer("Config/T", nul);
        ASSERT_TRUE(text.has_value()) << nul;
        ASSERT_EQ(text->size, 7u);
        EXPECT_EQ(std::string(text->bytes.get(), text->size), "<root/>");
        // One terminator is expected even when nul is 0, hence the max with 1.
        for (size_t i = 0; i < std::max<size_t>(nul, 1); ++i) EXPECT_EQ(text->bytes[7 + i], '\0') << nul << " " << i;
    }
    EXPECT_FALSE(eng::Resources::LoadTextBuffer("Config/None").has_value());
}

}  // namespace
