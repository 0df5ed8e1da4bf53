#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ActivityBridge.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "support/Harness.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Sets (or with nullopt unsets) an environment variable until the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

using DeviceTest = test::HarnessTest;

}  // namespace

TEST(DeviceLanguageTest, LocalesAndNamesMapToTheLanguagesTheGameTellsApart) {
    struct Case {
        const char* text;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},  // the script outranks the region
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh-HK", SystemLanguage::ChineseTraditional},
        {"zh_Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"fr_FR@euro", SystemLanguage::French},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"ja_JP", SystemLanguage::Japanese},
        {"ko_KR.eucKR", SystemLanguage::Korean},
        {"pt-BR", SystemLanguage::Portuguese},
        {"ru_RU", SystemLanguage::Russian},
        {"es_MX", SystemLanguage::Spanish},
        {"th_TH", SystemLanguage::Thai},
        {"en_GB.UTF-8", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"  ", SystemLanguage::English},
        {"it_IT", SystemLanguage::Other},
        {"nl", SystemLanguage::Other},
        {"ChineseTraditional", SystemLanguage::ChineseTraditional},
        {"korean", SystemLanguage::Korean},
        {"Other", SystemLanguage::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(Device::ParseLanguage(c.text), c.language) << c.text;
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Other); ++i) {
        const auto l = static_cast<SystemLanguage>(i);
        EXPECT_EQ(Device::ParseLanguage(Device::LanguageName(l)), l) << Device::LanguageName(l);
    }
}

TEST(DeviceLanguageTest, TheSettingOutranksSkarvelLanguageWhichOutranksLang) {
    Device::ResetForTests();
    {
        ScopedEnv a("SKARVEL_LANGUAGE", std::nullopt), b("LANG", std::nullopt);
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::English);
    }
    {
        ScopedEnv a("SKARVEL_LANGUAGE", std::nullopt), b("LANG", "ja_JP.UTF-8");
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Japanese);
    }
    {
        ScopedEnv a("SKARVEL_LANGUAGE", ""), b("LANG", "ja_JP.UTF-8");
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Japanese) << "an empty setting is no setting";
    }
    {
        ScopedEnv a("SKARVEL_LANGUAGE", "zh_TW"), b("LANG", "ja_JP.UTF-8");
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::ChineseTraditional);
        Device::SetSystemLanguage(SystemLanguage::Thai);
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Thai);
        Device::SetSystemLanguage(std::nullopt);
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::ChineseTraditional);
    }
}

TEST_F(DeviceTest, TheIdentifierIsMadeOnceAndKeptInTheDataFolder) {
    const std::string id = Device::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
    EXPECT_EQ(*Paths::ReadFile(h.dataDir() / "device_id"), id);

    Device::ResetForTests();  // as after a restart
    EXPECT_EQ(Device::deviceUniqueIdentifier(), id);

    // Another player's folder has another identifier; coming back finds the first one again.
    const fs::path other = h.dataDir() / "other";
    Paths::SetDataDir(other);
    const std::string otherId = Device::deviceUniqueIdentifier();
    EXPECT_NE(otherId, id);
    Paths::SetDataDir(h.dataDir());
    EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceTest, AMalformedIdentifierFileIsReplacedWithAWarning) {
    ASSERT_TRUE(Paths::WriteFileAtomic(h.dataDir() / "device_id", "not an id"));
    const std::string id = Device::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(h.log().Contains("malformed"));
    EXPECT_EQ(*Paths::ReadFile(h.dataDir() / "device_id"), id);
}

TEST_F(DeviceTest, DesktopStandInsLogAndRecordCallsAndRefuseUnknownActivityMethods) {
    ActivityBridge::CallActivityMethod("SetSplash");
    ActivityBridge::CallActivityMethod("HideSplash", {"secret-arg"});
    EXPECT_THROW(ActivityBridge::CallActivityMethod("ShowSplash"), ActivityMethodError);
    try {
        ActivityBridge::CallActivityMethod("Vibrate", {"1"});
    } catch (const ActivityMethodError& e) {
        EXPECT_NE(std::string(e.what()).find("Vibrate"), std::string::npos);
    }
    ASSERT_EQ(ActivityBridge::calls().size(), 2u);
    EXPECT_EQ(ActivityBridge::calls()[0].method, "SetSplash");
    EXPECT_TRUE(ActivityBridge::calls()[0].args.empty());
    EXPECT_EQ(ActivityBridge::calls()[1].method, "HideSplash");
    EXPECT_EQ(ActivityBridge::calls()[1].args, std::vector<std::string>{"secret-arg"});
    EXPECT_TRUE(h.log().Contains("SetSplash"));
    EXPECT_TRUE(h.log().Contains("HideSplash"));
    EXPECT_FALSE(h.log().Contains("secret-arg"));

    Device::OpenURL("market://details?id=com.example.game");
    EXPECT_EQ(Device::openedURLs(), std::vector<std::string>{"market://details?id=com.example.game"});
    EXPECT_TRUE(h.log().Contains("market://details?id=com.example.game"));
}
