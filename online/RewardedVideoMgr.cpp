/*
 * Runs a rewarded video from the button press to the callback, and counts closed videos for
 * analytics. ShowRewardedVideo stores the callback in static state and starts the video; the
 * handlers added in Start then drive the rest. A close goes through OnClosed to the delayed
 * CallBackLater and to CountClose, while a failure goes through OnShowFailed, which answers at
 * once. Both ends take the stored callback out before calling it.
 */
#include "online/RewardedVideoMgr.h"

#include <string>

#include "core/audio/AudioMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIPrompt.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "online/SDKEventMgr.h"

void RewardedVideoMgr::Awake() {
    _instance = this;
    // Static members outlive the object, so a new manager has to clear what an earlier one left.
    _looking = false;
    _callback = nullptr;
    _getReward = false;
}

void RewardedVideoMgr::OnDestroy() {
    // A manager that has been replaced leaves the shared state alone, since it now belongs to the
    // newer one.
    if (_instance.get() != this) return;
    eng::AdService& ads = eng::AdService::Get();
    ads.rewardedVideoClosed.Remove(this);
    ads.rewardedVideoShowFailed.Remove(this);
    ads.rewardedVideoRewarded.Remove(this);
    _callback = nullptr;
    _looking = false;
}

void RewardedVideoMgr::Start() {
    eng::AdService& ads = eng::AdService::Get();
    ads.rewardedVideoOpened.Add(this, [] { eng::Log::Info("video: opened"); });
    ads.rewardedVideoClosed.Add(this, [this] { OnClosed(); });
    ads.rewardedVideoAvailabilityChanged.Add(this, [](bool available) {
        eng::Log::Info("video: available ", available ? "true" : "false");
    });
    ads.rewardedVideoStarted.Add(this, [] { eng::Log::Info("video: started"); });
    ads.rewardedVideoEnded.Add(this, [] { eng::Log::Info("video: ended"); });
    // No capture of this is needed, because the reward flag is static.
    ads.rewardedVideoRewarded.Add(this, [](int amount, const std::string& name) {
        eng::Log::Info("video: rewarded ", amount, " ", name);
        _getReward = true;
    });
    ads.rewardedVideoShowFailed.Add(this, [this](const eng::AdError& e) { OnShowFailed(e.code, e.description); });
}

void RewardedVideoMgr::ShowRewardedVideo(Callback callback) {
    if (eng::Device::internetReachability() == eng::NetworkReachability::NotReachable && UIPrompt::Instance())
        UIPrompt::Instance()->Show(PromptType::NetError);
    _callback = std::move(callback);
    // Clearing the flag for each attempt keeps an earlier video's reward from paying for this one.
    _getReward = false;
    eng::Log::Info("video: button pressed");
    eng::AdService& ads = eng::AdService::Get();
    if (ads.IsRewardedVideoAvailable()) {
        Silence();
        ads.ShowRewardedVideo(REWARDED_INSTANCE_ID);
    } else {
        eng::Log::Info("video: none available");
        if (UIPrompt::Instance()) UIPrompt::Instance()->Show(PromptType::AdNotReady);
    }
}

void RewardedVideoMgr::Silence() {
    _looking = true;
    if (AudioMgr* audio = AudioMgr::Instance()) {
        audio->set_BgMusicMute(true);
        audio->set_EffectsMute(true);
    }
}

void RewardedVideoMgr::Restore() {
    _looking = false;
    if (AudioMgr* audio = AudioMgr::Instance()) {
        audio->set_BgMusicMute(false);
        audio->set_EffectsMute(false);
    }
}

void RewardedVideoMgr::OnClosed() {
    eng::Log::Info("video: closed");
    // The coroutine waits before it calls back, so CountClose has finished by the time the
    // callback runs.
    StartCoroutine(CallBackLater());
    CountClose();
}

void RewardedVideoMgr::CountClose() {
    SDKEventMgr* sdk = SDKEventMgr::Instance();
    if (sdk) sdk->SendEvent(151, true);
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;

    // The count goes up before the tests, so the fifth video of the day gives 5 and reaches event
    // 17 (above 4).
    const int today = ++data.videoTime_everyDay;
    if (sdk) {
        if (today > 0) sdk->SendEvent(16, false);
        if (today > 4) sdk->SendEvent(17, false);
        if (today > 9) sdk->SendEvent(18, false);
        if (today == 20) sdk->SendEvent(19, false);
        if (today > 20) sdk->SendEvent(20, false);
    }

    const eng::DateTime now = eng::Clock::Now();
    if (now.Day() != data.lastVideoTime.Day()) {
        // After a video on the 3rd at 20:00, one on the 4th at 09:00 gives 0 whole days and
        // extends the streak; one on the 5th at 21:00 gives 2 and restarts it at 1.
        if ((now - data.lastVideoTime).Days() < 2) ++data.videoDays_continue;
        else data.videoDays_continue = 1;
        data.lastVideoTime = now;
    }

    if (!sdk) return;
    struct StreakEvent {
        int days;
        int index;
    };
    // These match exactly: a streak of 5 sends only 23, and a streak of 6 sends nothing.
    static constexpr StreakEvent kStreakEvents[] = {{1, 21}, {2, 22}, {5, 23}, {10, 24}, {15, 25}};
    const int streak = data.videoDays_continue;
    for (const StreakEvent& e : kStreakEvents)
        if (streak == e.days) sdk->SendEvent(e.index, false);
    if (streak > 15) sdk->SendEvent(26, false);
}

// The flag is read after the wait, so a reward notification that arrives shortly after the close
// still counts.
eng::Routine RewardedVideoMgr::CallBackLater() {
    co_await eng::WaitForSecondsRealtime(kCallbackDelay);
    // The callback may start another video; take this one's callback out first.
    Callback callback = std::move(_callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _callback = nullptr;
    if (callback) callback(_getReward);
    Restore();
}

void RewardedVideoMgr::OnShowFailed(int code, const std::string& description) {
    // Sound comes back before the callback runs, so here the callback already sees looking as
    // false.
    Restore();
    if (UIPrompt::Instance()) UIPrompt::Instance()->Show(PromptType::NetError);
    eng::Log::Info("video: show failed ", code, " ", description);
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(_getReward);
}
