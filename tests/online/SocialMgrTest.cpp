// The social and attribution wrappers: share outcomes and the daily share prize, the
// registration events once per install, login events every time, the social SDK's start.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config/WordTranslation.h"
#include "core/ui/UIMgr.h"
#include "engine/platform/AttributionService.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SocialService.h"
#include "engine/scene/GameObject.h"
#include "online/AttributionMgr.h"
#include "online/SdkSettings.h"
#include "online/SocialMgr.h"
#include "SdkEventsFixture.h"

using namespace online_test;

namespace {

using Names = std::vector<std::string>;

// Fixture for the tests that need the whole app. A test plants the outcome the social service will
// give, shares through SocialMgr and lets game time pass. It then reads the effect in the player's
// record, the save file on disk, the reward popup, the log and the events sent.
class SocialMgrTest : public SdkEventsTest {
protected:
    eng::SocialService& social() { return eng::SocialService::Get(); }
    // One share through the dialog, completed with `result`, and the analytics wait after it.
    void ShareWith(const eng::ShareResult& result) {
        social().shareResult = result;
        SocialMgr::Share();
        // The 0.1 s margin takes the run past the service's own delay, so the share has completed
        // on return. The analytics event comes later still, so tests that look for it run another
        // 2.1 s.
        h.RunFor(social().delaySeconds + 0.1f);
    }
    std::filesystem::path SaveFile() const { return GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName; }
    bool SaveFileExists() const { return std::filesystem::exists(SaveFile()); }
};

}  // namespace

// Each row runs one share from a reset state. Only the first pays: the prize is open and the
// result is a plain success, so diamonds rise by 10 and sharePrize turns false.
TEST_F(SocialMgrTest, ShareOutcomesPayTheDailyPrizeOnlyOnAPlainSuccess) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        eng::ShareResult result;
        bool prize;          // sharePrize before the share
        int diamondsGained;
        bool prizeAfter;
        bool savedAndShown;  // the record saved and the reward popup shown
        bool event38;
        const char* logLine;
    };
    // An empty result means not cancelled, no error and no post id, which counts as a plain
    // success. A result with a post id logs that id but neither pays nor sends the event. A
    // cancelled one has no error text, so its log line ends after the colon.
    const Case cases[] = {
        {"success with the prize", {}, true, 10, false, true, true, "ShareLink success!"},
        {"success, prize taken", {}, false, 0, false, false, true, "ShareLink success!"},
        {"a post id", {false, "", "post-77"}, true, 0, true, false, false, "post-77"},
        {"cancelled", {true, "", ""}, true, 0, true, false, false, "ShareLink Error: "},
        {"an error", {false, "no network", ""}, true, 0, true, false, false, "ShareLink Error: no network"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the once-per-install mark. Without this the second row would send no event,
        // because the first row has already sent it.
        eng::PlayerPrefs::DeleteKey("Share");
        // With the old file gone, a file found after the share must have been written by it.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(SaveFile());
        panels().panel_uigoodsprompt->SetActive(false);
        data().set_sharePrize(c.prize);
        // Diamonds carry over from row to row, so the gain is checked against the balance just
        // before this share.
        const int diamonds = data().diamond();
        h.log().Clear();
        Mark();

        ShareWith(c.result);
        EXPECT_EQ(data().diamond(), diamonds + c.diamondsGained);
        EXPECT_EQ(data().sharePrize(), c.prizeAfter);
        EXPECT_EQ(SaveFileExists(), c.savedAndShown);
        EXPECT_EQ(UIObject::IsShown(panels().panel_uigoodsprompt), c.savedAndShown);
        EXPECT_TRUE(h.log().Contains(c.logLine));
        // The wait also matters for the rows that expect nothing: a late event would have shown up
        // by now.
        h.RunFor(2.1f);
        EXPECT_EQ(Events("social"), c.event38 ? Names{"Share"} : Names());
    }
    const eng::ShareRequest& request = social().shareRequests().back();
    EXPECT_EQ(request.link, SdkSettings::StorePageAddress());
    EXPECT_EQ(request.title, WordTranslation::GetWord(452));
    EXPECT_EQ(request.description, WordTranslation::GetWord(453));
}

// Two shares on one day give 10 diamonds in all; after the daily reset a third brings the total
// gain to 20.
TEST_F(SocialMgrTest, TheDailyResetLetsAShareTheNextDayPayAgain) {
    ASSERT_TRUE(booted);
    data().set_sharePrize(true);
    const int diamonds = data().diamond();
    ShareWith({});
    ShareWith({});
    EXPECT_EQ(data().diamond(), diamonds + 10) << "one prize a day";

    // The login time is stored before the clock moves, so DatCalc finds a full day between them
    // and opens the prize again. Stored afterwards, it would leave no day to notice.
    data().lastLoginTime = eng::Clock::Now();
    h.SetClock(eng::Clock::UtcNow() + eng::TimeSpan::FromDays(1));
    GameDataMgr::Instance()->DatCalc();
    EXPECT_TRUE(data().sharePrize());
    ShareWith({});
    EXPECT_EQ(data().diamond(), diamonds + 20);
    h.RunFor(2.1f);
    const Names social = Events("social");
    // Three shares succeeded, yet one event is expected, since this test never deletes the "Share"
    // key.
    EXPECT_EQ(std::count(social.begin(), social.end(), "Share"), 1) << "the analytics event stays once per install";
}

// The first pass sends both registrations and a login, the second pass only a login, and the call
// after the loop one more: 3 + 1 + 1 = 5 events, compared in order.
TEST_F(SocialMgrTest, RegistrationGoesOutOncePerInstallAndLoginEveryTime) {
    ASSERT_TRUE(booted);
    // Two tourist accounts created on this device, with a restart between them.
    for (int account = 0; account < 2; ++account) {
        AttributionMgr::SendRegistrationEvent();
        SocialMgr::SendRegistrationEvent();
        AttributionMgr::SendLoginEvent();
        eng::PlayerPrefs::Reload();
    }
    AttributionMgr::SendLoginEvent();
    const std::vector<Sent> expected = {
        {"attribution", "registration"}, {"social", "registration"}, {"attribution", "login"},
        {"attribution", "login"},        {"attribution", "login"},
    };
    EXPECT_EQ(SentSinceMark(), expected);
    // With one shared key, the wrapper that sent first would silence the other's registration.
    EXPECT_NE(std::string(AttributionMgr::kRegistrationMark), std::string(SocialMgr::kRegistrationMark));
}

// The social SDK's start on a bare engine: the wrapper wakes before or after the SDK is ready.
TEST(SocialMgrStartTest, InitialisesThenActivatesOrLogsOneLineOnFailure) {
    struct Case {
        bool initSucceeds;
        int activations;
        bool warned;
    };
    for (const Case c : {Case{true, 1, false}, Case{false, 0, true}}) {
        SCOPED_TRACE(c.initSucceeds);
        // Each row needs a new harness: the second expects 0 activations although the first
        // reached 1.
        test::Harness harness;
        eng::SocialService& sdk = eng::SocialService::Get();
        // Set before the wrapper is created, because the wrapper starts the initialisation as it
        // wakes.
        sdk.initSucceeds = c.initSucceeds;
        eng::GameObject::Create("SocialMgr")->AddComponent<SocialMgr>();
        EXPECT_EQ(sdk.activations(), 0) << "activation waits for the initialisation";
        harness.RunFor(sdk.delaySeconds + 0.1f);
        EXPECT_EQ(sdk.IsInitialized(), c.initSucceeds);
        EXPECT_EQ(sdk.activations(), c.activations);
        EXPECT_EQ(harness.log().Contains("failed to initialise"), c.warned);
        // A failed start is logged, but not as an error.
        EXPECT_EQ(harness.log().errors(), 0);

        // App events still reach the SDK after a failure.
        SocialMgr::LogAppEvent("Share");
        const std::vector<nlohmann::json> lines = eng::ReadSdkEventLog();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back()["event"], "Share");
    }
}

// No time passes between creating the second wrapper and the check, so the second activation
// cannot have waited for another initialisation.
TEST(SocialMgrStartTest, AWrapperWakingOverAReadySdkActivatesAtOnce) {
    test::Harness h;
    eng::SocialService& sdk = eng::SocialService::Get();
    eng::GameObject::Create("SocialMgr")->AddComponent<SocialMgr>();
    h.RunFor(sdk.delaySeconds + 0.1f);
    ASSERT_TRUE(sdk.IsInitialized());
    eng::GameObject::Create("SocialMgr2")->AddComponent<SocialMgr>();
    EXPECT_EQ(sdk.activations(), 2);
}
