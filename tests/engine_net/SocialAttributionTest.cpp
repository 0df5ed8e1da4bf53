/*
 * Drives the attribution and social singletons through the engine's test harness and checks what
 * they leave behind: recorded state, completion callbacks and an event log of JSON lines. Both
 * services append to that one log, so the first test interleaves their calls and compares the
 * lines by position. The second test moves time on by hand, because init and share results arrive
 * only after a set delay.
 */
#include <string>
#include <vector>

#include "engine/platform/AttributionService.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SdkSupport.h"
#include "engine/platform/SocialService.h"
#include "engine/scene/Component.h"
#include "support/Harness.h"

using namespace eng;

namespace {
using SdkServicesTest = test::HarnessTest;
}  // namespace

TEST_F(SdkServicesTest, EventsAreAppendedAsJsonLinesAndTheDeveloperKeyIsNeverWritten) {
    AttributionService& attribution = AttributionService::Get();
    SocialService& social = SocialService::Get();
    attribution.SetDeveloperKey("K3yK3yK3yK3yK3yK3yK3yK");
    attribution.SetAppId("com.example.game");
    // The key is handed over a second time here, so the searches at the end cover both ways it
    // enters the service.
    attribution.Start("K3yK3yK3yK3yK3yK3yK3yK", "AttributionMgr");
    attribution.RequestConversionData("AttributionMgr");
    attribution.RecordEvent("level_up", {{"level", "3"}, {"name", "caf\xC3\xA9 \"quoted\""}});
    social.LogAppEvent("open_shop");
    attribution.RecordLoginEvent();
    social.LogRegistrationEvent();
    attribution.RecordRegistrationEvent();
    // The byte 0xFF never occurs in valid UTF-8, so this value cannot be written to JSON as it
    // stands.
    attribution.RecordEvent("bad_utf8", {{"v", "\xFF"}});

    EXPECT_TRUE(attribution.started());
    EXPECT_EQ(attribution.appId(), "com.example.game");
    EXPECT_EQ(attribution.receiverName(), "AttributionMgr");
    EXPECT_EQ(attribution.conversionDataRequests(), 1);

    const std::vector<nlohmann::json> lines = ReadSdkEventLog();
    // Start and RequestConversionData add no line. The ASSERT also guards the loop, which indexes
    // the six expected entries by the log's size.
    ASSERT_EQ(lines.size(), 6u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"attribution", "level_up"}, {"social", "open_shop"},          {"attribution", "login"},
        {"social", "registration"},  {"attribution", "registration"}, {"attribution", "bad_utf8"},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["service"], expected[i].first) << i;
        EXPECT_EQ(lines[i]["event"], expected[i].second) << i;
        EXPECT_EQ(lines[i]["time"], "2026-03-02T09:30:00.0000000Z") << i;
    }
    EXPECT_EQ(lines[0]["values"]["level"], "3");
    EXPECT_EQ(lines[0]["values"]["name"], "caf\xC3\xA9 \"quoted\"");
    // EF BF BD is U+FFFD, the replacement character: the bad byte is swapped and the event is
    // kept.
    EXPECT_EQ(lines[5]["values"]["v"], "\xEF\xBF\xBD");

    const std::string file = *Paths::ReadFile(SdkEventLogPath());
    // Searching for a prefix also catches a key that was cut short.
    EXPECT_EQ(file.find("K3yK3y"), std::string::npos);
    EXPECT_FALSE(h.log().Contains("K3yK3y"));
}

TEST_F(SdkServicesTest, InitAndShareCompleteLaterWithTheChosenResult) {
    SocialService& social = SocialService::Get();
    // The delay has to outlast one harness step, or the zero checks after h.Step() would fail.
    social.delaySeconds = 0.3f;
    GameObject* mgr = GameObject::Create("SocialMgr");
    int initDone = 0;
    bool initialisedThen = false;
    social.Init(mgr, [&] {
        ++initDone;
        // Read inside the callback, this shows that the state is already set when the caller is
        // told.
        initialisedThen = social.IsInitialized();
    });
    std::vector<ShareResult> results;
    auto share = [&](Object* owner) {
        social.ShareLink("https://store.example/app", "Title", "Text", owner,
                         [&results](const ShareResult& r) { results.push_back(r); });
    };
    share(mgr);
    h.Step();
    EXPECT_EQ(initDone, 0);
    EXPECT_TRUE(results.empty());
    h.RunFor(0.3f);
    EXPECT_EQ(initDone, 1);
    EXPECT_TRUE(initialisedThen);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].cancelled);
    EXPECT_EQ(results[0].error, "");
    EXPECT_EQ(results[0].postId, "");

    social.shareResult = {true, "user cancelled", ""};
    share(mgr);
    h.RunFor(0.5f);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].cancelled);
    EXPECT_EQ(results[1].error, "user cancelled");

    // The owner goes before the dialog ends: nothing is called, but the SDK state still moves.
    social.initSucceeds = false;
    social.Init(mgr, [&] { ++initDone; });
    share(mgr);
    Destroy(mgr);
    h.RunFor(0.5f);
    EXPECT_EQ(initDone, 1);
    EXPECT_EQ(results.size(), 2u);
    // It was true after the first Init, so false proves that the second one ran to its end
    // although its callback was dropped.
    EXPECT_FALSE(social.IsInitialized());
    // The request of the destroyed owner is counted too.
    ASSERT_EQ(social.shareRequests().size(), 3u);
    EXPECT_EQ(social.shareRequests()[0].link, "https://store.example/app");
    EXPECT_EQ(social.shareRequests()[0].title, "Title");

    social.ShowShareSheet("My rank");
    EXPECT_EQ(social.shareSheetTexts(), std::vector<std::string>{"My rank"});
}
