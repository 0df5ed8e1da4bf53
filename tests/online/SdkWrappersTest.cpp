// The SDK wrappers under the app root: a headless boot starts every SDK with the keys of the
// settings file and logs no error and no key; pauses reach the advertising SDK; the native
// share hand-off; the settings reader refuses malformed keys without showing them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/config/WordTranslation.h"
#include "engine/platform/AdService.h"
#include "engine/platform/AttributionService.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SocialService.h"
#include "online/AttributionMgr.h"
#include "online/Rank_grade_shareMgr.h"
#include "online/SdkSettings.h"
#include "support/AppFixture.h"

namespace {

using SdkWrappersTest = app_test::AppTest;

}  // namespace

// Reads back from the engine's attribution, social and ad services what the wrappers handed them
// at boot, on a pause and on a share. The tests on the booted app take the expected keys, share
// text and store address from the same SdkSettings and WordTranslation calls instead of spelling
// them out. The last test boots no app: it writes small settings files into the harness's data
// directory, points Paths at them and asks three getters which values they accept.
TEST_F(SdkWrappersTest, AHeadlessBootStartsEverySdkWithTheSettingsKeys) {
    ASSERT_TRUE(booted);
    h.RunFor(1.f);  // the social SDK's initialisation completes

    const std::string devKey = SdkSettings::AttributionDeveloperKey();
    const std::string appKey = SdkSettings::AdAppKey();
    // The length checks stop the test on an empty key, which would make the comparisons below
    // meaningless and would be found in any log text.
    ASSERT_EQ(devKey.size(), 22u);
    ASSERT_EQ(appKey.size(), 8u);

    const eng::AttributionService& attribution = eng::AttributionService::Get();
    EXPECT_TRUE(attribution.started());
    EXPECT_EQ(attribution.developerKey(), devKey);
    EXPECT_EQ(attribution.appId(), "com.tolvenor.skarvel");
    EXPECT_EQ(attribution.receiverName(), "AttributionMgr");
    EXPECT_EQ(attribution.conversionDataRequests(), 1);

    const eng::SocialService& social = eng::SocialService::Get();
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(social.activations(), 1);

    const eng::AdService& ads = eng::AdService::Get();
    EXPECT_TRUE(ads.initialized());
    EXPECT_EQ(ads.appKey(), appKey);
    EXPECT_EQ(ads.adUnits(), (std::vector<std::string>{"rewardedvideo", "interstitial"}));
    EXPECT_TRUE(ads.networkStateTracking());

    EXPECT_EQ(h.log().errors(), 0) << h.log().text();
    EXPECT_FALSE(h.log().Contains(devKey));
    EXPECT_FALSE(h.log().Contains(appKey));
}

TEST_F(SdkWrappersTest, PausesReachTheAdsAndInterstitialNotificationsAreOnlyLogged) {
    ASSERT_TRUE(booted);
    eng::AdService& ads = eng::AdService::Get();
    // The pause goes in through the engine, not the ad service, so this checks that it is passed
    // on.
    eng::Engine::Current().SetApplicationPause(true);
    EXPECT_TRUE(ads.paused());
    eng::Engine::Current().SetApplicationPause(false);
    EXPECT_FALSE(ads.paused());

    ads.interstitialLoads = false;
    ads.LoadInterstitial();
    h.Step();
    EXPECT_TRUE(h.log().Contains("interstitial: load failed"));
    EXPECT_EQ(h.log().errors(), 0);
}

TEST_F(SdkWrappersTest, TheRankShareHandsItsTextToTheShareSheet) {
    ASSERT_TRUE(booted);
    ASSERT_NE(Rank_grade_shareMgr::Instance(), nullptr);
    Rank_grade_shareMgr::Instance()->Share();
    const std::vector<std::string>& texts = eng::SocialService::Get().shareSheetTexts();
    // Asserted before texts[0] is read; it also shows that one call hands over one text.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], WordTranslation::GetWord(453) + " " + SdkSettings::StorePageAddress());
}

// The reader over settings files of the test's own.
TEST(SdkSettingsTest, MalformedOrMissingSettingsGiveNothingAndNeverShowTheValue) {
    test::Harness h;
    const std::filesystem::path settings = h.dataDir() / "resources" / "Settings";
    std::filesystem::create_directories(settings);
    eng::Paths::SetResourcesDir(h.dataDir() / "resources");
    struct Case {
        const char* sdk;    // Settings/Sdk; nullptr: no file
        const char* store;  // Settings/Store; nullptr: no file
        bool ad, dev, address;
    };
    // The refused ad keys end in G instead of D, have a ninth character, or are a JSON number; the
    // refused developer keys have 21 characters instead of 22 or contain a hyphen. The refused
    // addresses have another scheme, nothing after the slashes, or a blank.
    const Case cases[] = {
        {R"({"adAppKey": "0a1B2c3D", "attributionDevKey": "abcdefghijABCDEFGHIJ09"})",
         R"({"storeUrl": "https://s.example/x"})", true, true, true},
        {R"({"adAppKey": "0a1B2c3G", "attributionDevKey": "abcdefghijABCDEFGHIJ0"})", R"({"storeUrl": "ftp://s.example"})",
         false, false, false},
        {R"({"adAppKey": "0a1B2c3D9", "attributionDevKey": "abcdefghij-BCDEFGHIJ09"})", R"({"storeUrl": "https://"})",
         false, false, false},
        {R"({"adAppKey": 12345678})", R"({"storeUrl": "http://s.example/a b"})", false, false, false},
        {"not json", "[]", false, false, false},
        {nullptr, nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdk ? c.sdk : "no files");
        // Without the removal the case with nullptr would read the files of the case before it.
        std::filesystem::remove(settings / "Sdk.json");
        std::filesystem::remove(settings / "Store.json");
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the getters read it.
        if (c.sdk) std::ofstream(settings / "Sdk.json") << c.sdk;
        if (c.store) std::ofstream(settings / "Store.json") << c.store;
        h.log().Clear();
        EXPECT_EQ(!SdkSettings::AdAppKey().empty(), c.ad);
        EXPECT_EQ(!SdkSettings::AttributionDeveloperKey().empty(), c.dev);
        EXPECT_EQ(!SdkSettings::StorePageAddress().empty(), c.address);
        // A refused or missing value logs one error per getter call, so the getters are called
        // once each above.
        EXPECT_EQ(h.log().errors(), (c.ad ? 0 : 1) + (c.dev ? 0 : 1) + (c.address ? 0 : 1));
        // The text keys in the cases share these beginnings, so a shortened key in the log is
        // caught too.
        for (const char* secret : {"0a1B2c3", "abcdefghij"}) EXPECT_FALSE(h.log().Contains(secret));
    }
    // The directory setting is static and would otherwise keep pointing at this harness's folder.
    eng::Paths::SetResourcesDir({});
}
