#pragma once
// Starts the advertising SDK, on its own object under the app root. When its object starts it
// initialises the SDK with the application key (setting "adAppKey", see SdkSettings.h) and the
// two ad units, and switches on the SDK's network-state tracking; without a valid key the SDK
// is left uninitialised (the settings reader has logged why). Every pause and resume of the app
// is passed on to the SDK.
#include <string>

#include "engine/scene/Component.h"

class AdvertMgr : public eng::Component {
public:
    static constexpr const char* kRewardedVideoUnit = "rewardedvideo";
    static constexpr const char* kInterstitialUnit = "interstitial";

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    std::string _appKey;  // kept for the SDK only; never logged
};
