// The rewarded-video flow over the advertising stand-in: one callback at most, 0.1 s of real
// time after the close, the game silenced in memory meanwhile; each close counted for the
// analytics (day count, day streak).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/AudioMgr.h"
#include "core/ui/UIPrompt.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SdkSupport.h"
#include "engine/time/Time.h"
#include "online/AttributionMgr.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"
#include "support/AppFixture.h"

using namespace app_test;

namespace {

// Drives the video manager in a booted app against an ad service whose outcome and delay the tests
// set. Tests of the flow call Show, step the harness past the close and read what the callback
// left in the fixture's fields. Tests of the counting skip the video and call CountClose directly,
// with counters and dates put into the save data first. The marks in PlayerPrefs outlive a call,
// so a table of cases has to clear them before each close.
class RewardedVideoMgrTest : public AppTest {
protected:
    eng::AdService& ads() { return eng::AdService::Get(); }
    void Show() {
        RewardedVideoMgr::ShowRewardedVideo([this](bool ok) {
            // Counting instead of setting a flag lets a second callback show up as 2.
            ++calls;
            result = ok;
            lookingDuringCall = RewardedVideoMgr::looking();
        });
    }
    int calls = 0;
    // Empty until a callback arrives, so that no answer stays distinct from the answer false.
    std::optional<bool> result;
    // Sampled inside the callback, because looking() is false again by the time RunFor returns.
    bool lookingDuringCall = false;
};

}  // namespace

TEST_F(RewardedVideoMgrTest, OutcomesReachTheCallbackOnceAndRestoreTheSound) {
    ASSERT_TRUE(booted);
    struct Case {
        eng::RewardedVideoOutcome outcome;
        bool expected;
    };
    const Case cases[] = {
        {eng::RewardedVideoOutcome::Watched, true},
        {eng::RewardedVideoOutcome::Skipped, false},
        {eng::RewardedVideoOutcome::ShowFailed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        calls = 0;
        result.reset();
        AudioMgr::Instance()->set_AudioSwitch(0);
        ads().rewardedVideo.outcome = c.outcome;
        ads().rewardedVideo.delaySeconds = 0.5f;
        eng::Time::set_timeScale(0.f);  // a modal panel holds the game
        Show();
        EXPECT_TRUE(RewardedVideoMgr::looking());
        EXPECT_TRUE(AudioMgr::Instance()->EffectsMute());
        // The time scale is 0, so the wait has to run on real time: 0.5 s to the close plus 0.1 s
        // fits well inside 2 s.
        h.RunFor(2.f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(result, c.expected);
        EXPECT_FALSE(RewardedVideoMgr::looking());
        EXPECT_FALSE(AudioMgr::Instance()->EffectsMute());
        EXPECT_EQ(AudioMgr::Instance()->AudioSwitch(), 0);
        eng::Time::set_timeScale(1.f);
    }
}

TEST_F(RewardedVideoMgrTest, TheCallbackComesATenthOfASecondAfterTheCloseWithLookingStillTrue) {
    ASSERT_TRUE(booted);
    ads().rewardedVideo.outcome = eng::RewardedVideoOutcome::Watched;
    ads().rewardedVideo.delaySeconds = 0.5f;
    Show();
    h.RunFor(0.55f);  // closed by now, the callback still waits
    EXPECT_EQ(calls, 0);
    // Brings the total to 0.65 s. The callback is due at about 0.6 s, so both checks keep 0.05 s
    // of room for the frame step.
    h.RunFor(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(lookingDuringCall);
}

TEST_F(RewardedVideoMgrTest, NoVideoAvailableNeverCallsBack) {
    ASSERT_TRUE(booted);
    ads().SetRewardedVideoAvailable(false);
    h.Step();
    Show();
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiprompt));  // "not ready"
    h.RunFor(3.f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(RewardedVideoMgr::looking());
}

TEST_F(RewardedVideoMgrTest, AVideoMutesEffectsInMemoryAndNeverWritesTheStoredSwitch) {
    ASSERT_TRUE(booted);
    AudioMgr& audio = *AudioMgr::Instance();
    // Both values are tried because code that put back a fixed 0 would pass with 0 alone.
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        audio.set_AudioSwitch(stored);
        ads().rewardedVideo.delaySeconds = 0.5f;
        Show();
        const int sounding = audio.SoundingCount("door_open");
        audio.Play("door_open");
        EXPECT_EQ(audio.SoundingCount("door_open"), sounding) << "no effect sounds during a video";
        // The app dying now leaves the stored switch as the player set it.
        eng::PlayerPrefs::Reload();
        // The default is 0, so a lost key would go unnoticed in the first round; the round with 1
        // catches it.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("audioSwitch", 0), stored);
        h.RunFor(1.f);
        EXPECT_FALSE(audio.EffectsMute());
        EXPECT_EQ(audio.AudioSwitch(), stored);
    }
    audio.set_AudioSwitch(0);
    audio.Play("door_open");
    EXPECT_GT(audio.SoundingCount("door_open"), 0) << "effects sound again after the video";
}

namespace {

// Both once-per-install marks of a video event: the analytics one and the attribution one.
bool Marked(int index) {
    const std::string name(SDKEventMgr::EventName(index));
    return eng::PlayerPrefs::HasKey(name) && eng::PlayerPrefs::HasKey(std::string(AttributionMgr::kMarkPrefix) + name);
}

// Removes both marks of the day-count events 16 to 20 and the streak events 21 to 26, so that a
// case sees just what its own close sent.
void ClearVideoMarks() {
    for (int index = 16; index <= 26; ++index) {
        const std::string name(SDKEventMgr::EventName(index));
        eng::PlayerPrefs::DeleteKey(name);
        eng::PlayerPrefs::DeleteKey(std::string(AttributionMgr::kMarkPrefix) + name);
    }
}

std::vector<int> MarkedAmong(int first, int last) {
    std::vector<int> out;
    for (int index = first; index <= last; ++index)
        if (Marked(index)) out.push_back(index);
    return out;
}

// The local time of the frozen clock (the harness runs 8 hours ahead of UTC).
void SetLocalNow(test::Harness& h, int month, int day, int hour) {
    // Writes the local hour as if it were UTC and takes 8 hours off: local 5 March 01:00 becomes 4
    // March 17:00 UTC.
    h.SetClock(eng::DateTime(2026, month, day, hour, 0, 0, eng::DateTimeKind::Utc) - eng::TimeSpan::FromHours(8));
}

eng::DateTime Local(int month, int day, int hour) { return eng::DateTime(2026, month, day, hour, 0, 0, eng::DateTimeKind::Local); }

}  // namespace

TEST_F(RewardedVideoMgrTest, TheDayCountSendsItsThresholdEvents) {
    ASSERT_TRUE(booted);
    struct Case {
        int before;  // videoTime_everyDay before the close
        std::vector<int> sent;
    };
    // The close adds one before the thresholds are looked at: 4 becomes 5 and adds event 17, 9
    // becomes 10 and adds 18. Event 19 goes out at 20 but not at 21, where 20 takes its place.
    const Case cases[] = {
        {0, {16}}, {3, {16}}, {4, {16, 17}}, {9, {16, 17, 18}}, {19, {16, 17, 18, 19}}, {20, {16, 17, 18, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        ClearVideoMarks();
        data().videoTime_everyDay = c.before;
        RewardedVideoMgr::CountClose();
        EXPECT_EQ(data().videoTime_everyDay, c.before + 1);
        EXPECT_EQ(MarkedAmong(16, 20), c.sent);
    }
}

TEST_F(RewardedVideoMgrTest, TheStreakFollowsTheDayOfTheMonthAndWholeDays) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        eng::DateTime last;
        int month, day, hour;  // now, local
        int streakBefore, streakAfter;
        bool moved;  // lastVideoTime set to now
    };
    // An equal day of the month changes nothing, even a month apart. Otherwise whole elapsed days
    // decide: 12 hours are 0 days and 23:00 to 01:00 two days later is 26 hours, 1 day, so both go
    // from 3 to 4, while 72 hours are 3 days and restart at 1.
    const Case cases[] = {
        {"same day of the month, a month apart", Local(2, 5, 10), 3, 5, 12, 3, 3, false},
        {"same day, later hour", Local(3, 5, 8), 3, 5, 20, 3, 3, false},
        {"next morning", Local(3, 4, 20), 3, 5, 8, 3, 4, true},
        {"23:00 to 01:00 two days later", Local(3, 3, 23), 3, 5, 1, 3, 4, true},
        {"three days", Local(3, 2, 12), 3, 5, 12, 7, 1, true},
        {"the first video ever", eng::DateTime(), 3, 5, 12, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLocalNow(h, c.month, c.day, c.hour);
        data().lastVideoTime = c.last;
        data().videoDays_continue = c.streakBefore;
        RewardedVideoMgr::CountClose();
        EXPECT_EQ(data().videoDays_continue, c.streakAfter);
        // The clock is frozen, so Now() here is the very instant CountClose saw.
        EXPECT_EQ(data().lastVideoTime.Ticks(), c.moved ? eng::Clock::Now().Ticks() : c.last.Ticks());
    }
}

TEST_F(RewardedVideoMgrTest, StreakEventsGoOutAtTheirStreaksOncePerInstall) {
    ASSERT_TRUE(booted);
    struct Case {
        int streak;  // after the close
        std::vector<int> sent;
    };
    // Streaks 1, 2, 5, 10 and 15 have an event of their own, 3 has none, and both 16 and 40 send
    // 26.
    const Case cases[] = {{1, {21}}, {2, {22}}, {3, {}}, {5, {23}}, {10, {24}}, {15, {25}}, {16, {26}}, {40, {26}}};
    SetLocalNow(h, 3, 5, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        ClearVideoMarks();
        // Exactly 24 hours before the fixed now and on another day, so the close adds one to the
        // streak set below.
        data().lastVideoTime = Local(3, 4, 12);
        data().videoDays_continue = c.streak - 1;
        RewardedVideoMgr::CountClose();
        EXPECT_EQ(MarkedAmong(21, 26), c.sent);
    }
}

TEST_F(RewardedVideoMgrTest, ManyClosesSendEachVideoEventOnceAndTheTotalEveryTime) {
    ASSERT_TRUE(booted);
    eng::PlayerPrefs::DeleteKey("Total Video times");
    const size_t from = eng::ReadSdkEventLog().size();
    data().videoTime_everyDay = 0;
    data().videoDays_continue = 0;
    for (int i = 0; i < 25; ++i) {
        // Moves the last video back a day before each close, so the streak climbs from 1 to 25
        // along with the day count; otherwise the second close would fall on the same day and
        // leave it at 1.
        data().lastVideoTime = eng::Clock::Now() - eng::TimeSpan::FromDays(1);
        RewardedVideoMgr::CountClose();
    }
    h.RunFor(2.1f);
    std::map<std::string, int> social, attribution;
    const std::vector<nlohmann::json> lines = eng::ReadSdkEventLog();
    for (size_t i = from; i < lines.size(); ++i)
        ++(lines[i]["service"] == "social" ? social : attribution)[lines[i]["event"].get<std::string>()];
    EXPECT_EQ(social["Total Video times"], 25);
    EXPECT_EQ(attribution.count("Total Video times"), 0u);
    // The streak is above 15 for ten of the closes, 16 to 25, yet event 26 arrives once, because
    // its marks stop the repeats.
    for (int index : {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}) {
        const std::string name(SDKEventMgr::EventName(index));
        SCOPED_TRACE(name);
        EXPECT_EQ(social[name], 1);
        EXPECT_EQ(attribution[name], 1);
    }
}

TEST_F(RewardedVideoMgrTest, AClosedVideoIsCounted) {
    ASSERT_TRUE(booted);
    data().videoTime_everyDay = 0;
    ads().rewardedVideo.delaySeconds = 0.2f;
    Show();
    h.RunFor(1.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(data().videoTime_everyDay, 1);
    // No earlier video date is set here, so the close counts as the first one and starts the
    // streak at 1.
    EXPECT_EQ(data().videoDays_continue, 1);
    EXPECT_TRUE(Marked(16));
    EXPECT_TRUE(Marked(21));
}
