#include "engine/platform/AdService.h"

#include <algorithm>

namespace eng {

double AdService::Now() const { return Engine::Current().time().realtimeSinceStartup; }

void AdService::Schedule(double delaySeconds, std::function<void()> fire) {
    scheduled_.push_back({Now() + std::max(0.0, delaySeconds), nextOrder_++, std::move(fire)});
}

void AdService::OnInput() {
    const double now = Now();
    // Notifications that a due one schedules for "now" go out in the same frame.
    for (int round = 0; round < 8; ++round) {
        std::vector<Scheduled> due;
        std::erase_if(scheduled_, [&](Scheduled& s) {
            if (s.due > now) return false;
            due.push_back(std::move(s));
            return true;
        });
        if (due.empty()) break;
        std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        for (Scheduled& s : due) s.fire();
    }
}

void AdService::Init(std::string_view appKey, const std::vector<std::string>& adUnits) {
    initialized_ = true;
    appKey_ = std::string(appKey);
    adUnits_ = adUnits;
}

void AdService::SetRewardedVideoAvailable(bool available) {
    if (available == available_) return;
    available_ = available;
    Schedule(0.0, [this, available] { rewardedVideoAvailabilityChanged.Raise(available); });
}

void AdService::ShowRewardedVideo(std::string_view placement) {
    videoPlacements_.emplace_back(placement);
    if (showing_) {
        Schedule(0.0, [this] { rewardedVideoShowFailed.Raise({kErrorAlreadyShowing, "a video is already showing"}); });
        return;
    }
    if (!available_) {
        Schedule(0.0, [this] { rewardedVideoShowFailed.Raise({kErrorNoVideo, "no video is available"}); });
        return;
    }
    showing_ = true;
    const uint64_t video = ++video_;
    const RewardedVideoOutcome outcome = rewardedVideo.outcome;
    if (outcome != RewardedVideoOutcome::ShowFailed) {
        Schedule(0.0, [this] {
            rewardedVideoOpened.Raise();
            rewardedVideoStarted.Raise();
        });
    }
    Schedule(rewardedVideo.delaySeconds, [this, video, outcome] { Complete(video, outcome); });
}

bool AdService::FinishRewardedVideo(RewardedVideoOutcome outcome) { return Complete(video_, outcome); }

bool AdService::Complete(uint64_t video, RewardedVideoOutcome outcome) {
    if (!showing_ || video != video_) return false;  // already ended: at most one outcome
    showing_ = false;
    const int amount = rewardedVideo.rewardAmount;
    const std::string name = rewardedVideo.rewardName;
    Schedule(0.0, [this, outcome, amount, name] {
        switch (outcome) {
            case RewardedVideoOutcome::Watched:
                rewardedVideoEnded.Raise();
                rewardedVideoRewarded.Raise(amount, name);
                rewardedVideoClosed.Raise();
                break;
            case RewardedVideoOutcome::Skipped:
                rewardedVideoClosed.Raise();
                break;
            case RewardedVideoOutcome::ShowFailed:
                rewardedVideoShowFailed.Raise({kErrorShowFailed, "the video could not be shown"});
                break;
        }
    });
    return true;
}

void AdService::LoadInterstitial() {
    Schedule(0.0, [this] {
        if (interstitialLoads) {
            interstitialReady_ = true;
            interstitialReady.Raise();
        } else {
            interstitialLoadFailed.Raise({kErrorNoInterstitial, "no interstitial could be loaded"});
        }
    });
}

void AdService::ShowInterstitial(std::string_view placement) {
    interstitialPlacements_.emplace_back(placement);
    if (!interstitialReady_ || interstitialShowing_) {
        Schedule(0.0, [this] { interstitialShowFailed.Raise({kErrorInterstitialNotReady, "no interstitial is ready"}); });
        return;
    }
    interstitialReady_ = false;
    interstitialShowing_ = true;
    Schedule(0.0, [this] {
        interstitialOpened.Raise();
        interstitialShown.Raise();
    });
    Schedule(interstitialSeconds, [this] {
        interstitialShowing_ = false;
        interstitialClosed.Raise();
    });
}

}  // namespace eng
