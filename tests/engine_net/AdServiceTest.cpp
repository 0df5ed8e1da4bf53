#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/AdService.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"
#include "support/Harness.h"

using namespace eng;

namespace {

// Writes every notification of the service into one list, in the order they arrive.
class AdServiceTest : public test::HarnessTest {
protected:
    AdServiceTest() : ads(AdService::Get()) {
        ads.rewardedVideoAvailabilityChanged.Add(nullptr, [this](bool a) { Note(a ? "available" : "unavailable"); });
        ads.rewardedVideoOpened.Add(nullptr, [this] { Note("opened"); });
        ads.rewardedVideoStarted.Add(nullptr, [this] { Note("started"); });
        ads.rewardedVideoEnded.Add(nullptr, [this] { Note("ended"); });
        ads.rewardedVideoRewarded.Add(nullptr, [this](int n, const std::string& name) {
            Note("rewarded " + std::to_string(n) + " " + name);
        });
        ads.rewardedVideoClosed.Add(nullptr, [this] { Note("closed"); });
        ads.rewardedVideoShowFailed.Add(nullptr, [this](const AdError& e) { Note("failed " + std::to_string(e.code)); });
        ads.interstitialReady.Add(nullptr, [this] { Note("i-ready"); });
        ads.interstitialLoadFailed.Add(nullptr, [this](const AdError&) { Note("i-load-failed"); });
        ads.interstitialOpened.Add(nullptr, [this] { Note("i-opened"); });
        ads.interstitialShown.Add(nullptr, [this] { Note("i-shown"); });
        ads.interstitialShowFailed.Add(nullptr, [this](const AdError&) { Note("i-show-failed"); });
        ads.interstitialClosed.Add(nullptr, [this] { Note("i-closed"); });
    }
    void Note(std::string what) {
        EXPECT_EQ(Engine::Current().phase(), FramePhase::Input) << what;
        seen.push_back(std::move(what));
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(seen);
        return out;
    }
    AdService& ads;
    std::vector<std::string> seen;
};
using List = std::vector<std::string>;

}  // namespace

TEST_F(AdServiceTest, ARewardedVideoEndsOnceAfterItsDelayOfRealTime) {
    struct Case {
        RewardedVideoOutcome outcome;
        List atShow;
        List atEnd;
    };
    const Case cases[] = {
        {RewardedVideoOutcome::Watched, {"opened", "started"}, {"ended", "rewarded 5 Gems", "closed"}},
        {RewardedVideoOutcome::Skipped, {"opened", "started"}, {"closed"}},
        {RewardedVideoOutcome::ShowFailed, {}, {"failed 3"}},
    };
    Time::set_timeScale(0.f);  // a modal panel stopped game time: the video still ends
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        ads.rewardedVideo = {c.outcome, 0.5f, 5, "Gems"};
        ASSERT_TRUE(ads.IsRewardedVideoAvailable());
        ads.ShowRewardedVideo("DefaultRewardedVideo");
        EXPECT_TRUE(ads.rewardedVideoShowing());
        EXPECT_EQ(Take(), List{}) << "nothing inside the call";
        h.Step();
        EXPECT_EQ(Take(), c.atShow);
        h.RunFor(0.45f);
        EXPECT_EQ(Take(), List{});
        h.RunFor(0.1f);
        EXPECT_EQ(Take(), c.atEnd);
        EXPECT_FALSE(ads.rewardedVideoShowing());
        h.RunFor(3.f);
        EXPECT_EQ(Take(), List{}) << "at most once";
        EXPECT_FALSE(ads.FinishRewardedVideo(RewardedVideoOutcome::Watched));
    }
    EXPECT_EQ(ads.rewardedVideoPlacements(), List(3, "DefaultRewardedVideo"));
}

TEST_F(AdServiceTest, TheWindowCanEndTheVideoEarlyAndItsTimerThenDoesNothing) {
    ads.rewardedVideo.delaySeconds = 1.f;
    ads.ShowRewardedVideo("DefaultRewardedVideo");
    h.Step();
    Take();
    EXPECT_TRUE(ads.FinishRewardedVideo(RewardedVideoOutcome::Skipped));
    EXPECT_EQ(Take(), List{});
    h.Step();
    EXPECT_EQ(Take(), List{"closed"});
    h.RunFor(2.f);
    EXPECT_EQ(Take(), List{});
}

TEST_F(AdServiceTest, ShowingWithoutAVideoOrOverAnotherFailsAtOnce) {
    ads.ShowRewardedVideo("DefaultRewardedVideo");
    ads.ShowRewardedVideo("DefaultRewardedVideo");  // while the first is on screen
    h.Step();
    EXPECT_EQ(Take(), (List{"opened", "started", "failed 2"}));
    h.RunFor(1.5f);
    EXPECT_EQ(Take(), (List{"ended", "rewarded 1 Reward", "closed"}));

    ads.SetRewardedVideoAvailable(false);
    ads.SetRewardedVideoAvailable(false);
    ads.ShowRewardedVideo("DefaultRewardedVideo");
    h.Step();
    EXPECT_EQ(Take(), (List{"unavailable", "failed 1"}));
    h.RunFor(2.f);
    EXPECT_EQ(Take(), List{});
    ads.SetRewardedVideoAvailable(true);
    h.Step();
    EXPECT_EQ(Take(), List{"available"});
}

TEST_F(AdServiceTest, HandlersOfDestroyedOwnersAreDroppedAndAThrowingOneIsLogged) {
    GameObject* panel = GameObject::Create("RewardedVideoMgr");
    int panelCalls = 0;
    ads.rewardedVideoClosed.Add(panel, [&panelCalls] { ++panelCalls; });
    ads.rewardedVideoClosed.Add(nullptr, [] { throw std::runtime_error("handler fault"); });
    ads.rewardedVideo.outcome = RewardedVideoOutcome::Skipped;
    ads.ShowRewardedVideo("DefaultRewardedVideo");
    Destroy(panel);
    h.RunFor(1.5f);
    EXPECT_EQ(panelCalls, 0);
    EXPECT_EQ(Take(), (List{"opened", "started", "closed"}));
    EXPECT_TRUE(h.log().Contains("handler fault"));
}

TEST_F(AdServiceTest, InterstitialsLoadShowAndClose) {
    ads.ShowInterstitial("DefaultInterstitial");
    ads.LoadInterstitial();
    EXPECT_FALSE(ads.IsInterstitialReady());
    h.Step();
    EXPECT_EQ(Take(), (List{"i-show-failed", "i-ready"}));
    EXPECT_TRUE(ads.IsInterstitialReady());
    ads.interstitialSeconds = 0.5f;
    ads.ShowInterstitial("DefaultInterstitial");
    h.Step();
    EXPECT_EQ(Take(), (List{"i-opened", "i-shown"}));
    h.RunFor(0.6f);
    EXPECT_EQ(Take(), List{"i-closed"});
    EXPECT_FALSE(ads.IsInterstitialReady());

    ads.interstitialLoads = false;
    ads.LoadInterstitial();
    h.Step();
    EXPECT_EQ(Take(), List{"i-load-failed"});
}
