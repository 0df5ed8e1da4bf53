// The rewarded-video flow over the advertising stand-in: one callback at most, 0.1 s of real
// time after the close, the game silenced meanwhile.
#include <optional>

#include "core/audio/AudioMgr.h"
#include "core/ui/UIPrompt.h"
#include "engine/platform/AdService.h"
#include "engine/time/Time.h"
#include "online/RewardedVideoMgr.h"
#include "support/AppFixture.h"

using namespace app_test;

namespace {

class RewardedVideoMgrTest : public AppTest {
protected:
    eng::AdService& ads() { return eng::AdService::Get(); }
    void Show() {
        RewardedVideoMgr::ShowRewardedVideo([this](bool ok) {
            ++calls;
            result = ok;
            lookingDuringCall = RewardedVideoMgr::looking();
        });
    }
    int calls = 0;
    std::optional<bool> result;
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
        EXPECT_EQ(AudioMgr::Instance()->AudioSwitch(), 1);
        h.RunFor(2.f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(result, c.expected);
        EXPECT_FALSE(RewardedVideoMgr::looking());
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
