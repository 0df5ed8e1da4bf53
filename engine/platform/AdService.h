#pragma once
// Stand-in for the advertising SDK: rewarded videos and interstitials. It shows nothing; it
// records what the game asked and answers, after a delay of real time, with what a test (or
// the window's overlay) chose. Notifications arrive on the main thread in a frame's input
// phase, never inside the call that caused them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/SdkSupport.h"
#include "engine/time/Engine.h"

namespace eng {

enum class RewardedVideoOutcome {
    Watched,     // ended, rewarded, then closed
    Skipped,     // closed before the end: no reward
    ShowFailed,  // show failed instead of opening
};

struct AdError {
    int code = 0;
    std::string description;
};

class AdService final : public EngineService {
public:
    static constexpr int kErrorNoVideo = 1;          // shown while no video was available
    static constexpr int kErrorAlreadyShowing = 2;   // shown while another video was on screen
    static constexpr int kErrorShowFailed = 3;       // the chosen outcome was ShowFailed
    static constexpr int kErrorNoInterstitial = 4;   // interstitial load refused by the setting
    static constexpr int kErrorInterstitialNotReady = 5;

    // The running Engine's instance.
    static AdService& Get() { return Engine::Current().Service<AdService>(); }

    // ---- what the game calls ----
    // The key is kept for the SDK only; it is never logged.
    void Init(std::string_view appKey, const std::vector<std::string>& adUnits);
    void SetNetworkStateTracking(bool on) { networkStateTracking_ = on; }
    void OnApplicationPause(bool paused) { paused_ = paused; }

    bool IsRewardedVideoAvailable() const { return available_; }
    // Every show ends in exactly one rewardedVideoClosed or rewardedVideoShowFailed.
    void ShowRewardedVideo(std::string_view placement);

    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitialReady_; }
    void ShowInterstitial(std::string_view placement);

    // ---- notifications ----
    SdkEvent<bool> rewardedVideoAvailabilityChanged;
    SdkEvent<> rewardedVideoOpened;
    SdkEvent<> rewardedVideoStarted;
    SdkEvent<> rewardedVideoEnded;
    SdkEvent<int, std::string> rewardedVideoRewarded;  // amount, reward name
    SdkEvent<> rewardedVideoClosed;
    SdkEvent<AdError> rewardedVideoShowFailed;
    SdkEvent<> interstitialReady;
    SdkEvent<AdError> interstitialLoadFailed;
    SdkEvent<> interstitialOpened;
    SdkEvent<> interstitialShown;
    SdkEvent<AdError> interstitialShowFailed;
    SdkEvent<> interstitialClicked;  // nobody clicks a stand-in; kept for the game's handlers
    SdkEvent<> interstitialClosed;

    // ---- what a test or the window chooses ----
    // Raises the availability notification (next frame) when the value changes.
    void SetRewardedVideoAvailable(bool available);
    struct RewardedVideoSettings {
        RewardedVideoOutcome outcome = RewardedVideoOutcome::Watched;
        float delaySeconds = 1.f;  // real time from the show to the outcome
        int rewardAmount = 1;
        std::string rewardName = "Reward";
    };
    RewardedVideoSettings rewardedVideo;  // read when a video is shown
    bool interstitialLoads = true;
    float interstitialSeconds = 1.f;  // real time an interstitial stays on screen

    // Ends the video on screen now with this outcome (the window's "close" and "watched"
    // buttons); its timer then does nothing. False when no video is on screen.
    bool FinishRewardedVideo(RewardedVideoOutcome outcome);
    bool rewardedVideoShowing() const { return showing_; }

    // ---- what was called ----
    bool initialized() const { return initialized_; }
    const std::string& appKey() const { return appKey_; }
    const std::vector<std::string>& adUnits() const { return adUnits_; }
    bool networkStateTracking() const { return networkStateTracking_; }
    bool paused() const { return paused_; }
    const std::vector<std::string>& rewardedVideoPlacements() const { return videoPlacements_; }
    const std::vector<std::string>& interstitialPlacements() const { return interstitialPlacements_; }

    void OnInput() override;

private:
    struct Scheduled {
        double due;
        uint64_t order;
        std::function<void()> fire;
    };
    void Schedule(double delaySeconds, std::function<void()> fire);
    double Now() const;
    bool Complete(uint64_t video, RewardedVideoOutcome outcome);

    bool initialized_ = false;
    std::string appKey_;
    std::vector<std::string> adUnits_;
    bool networkStateTracking_ = false;
    bool paused_ = false;
    bool available_ = true;
    bool showing_ = false;
    uint64_t video_ = 0;  // the video on screen (counts shows)
    bool interstitialReady_ = false;
    bool interstitialShowing_ = false;
    std::vector<std::string> videoPlacements_;
    std::vector<std::string> interstitialPlacements_;
    std::vector<Scheduled> scheduled_;
    uint64_t nextOrder_ = 0;
};

}  // namespace eng
