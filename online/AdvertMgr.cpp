/*
 * Awake reads the key that Start needs for Init, which runs before the tracking switch; pauses are
 * forwarded even when the key is empty.
 */
#include "online/AdvertMgr.h"

#include "engine/platform/AdService.h"
#include "online/SdkSettings.h"

void AdvertMgr::Awake() { _appKey = SdkSettings::AdAppKey(); }

void AdvertMgr::Start() {
    if (_appKey.empty()) return;
    eng::AdService& ads = eng::AdService::Get();
    ads.Init(_appKey, {kRewardedVideoUnit, kInterstitialUnit});
    ads.SetNetworkStateTracking(true);
}

void AdvertMgr::OnApplicationPause(bool paused) { eng::AdService::Get().OnApplicationPause(paused); }
