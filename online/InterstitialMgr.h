#pragma once
// The interstitial side of the advertising SDK, on its own object under the app root. The game
// shows no interstitials: LoadInterstitial and ShowInterstitial are kept so the places that
// would show one stay marked, and do nothing. From its start the object receives the SDK's
// interstitial notifications; each only writes a log line.
#include "engine/scene/Component.h"

class InterstitialMgr : public eng::Component {
public:
    // The placement an interstitial would use; nothing shows one.
    static constexpr const char* INTERSTITIAL_INSTANCE_ID = "DefaultInterstitial";

    // Called when the tutorial run, a chapter run or a home raid starts.
    static void LoadInterstitial() {}
    // Called when the game returns to the main menu (half of the returns above player level 8).
    static void ShowInterstitial() {}

    void Start() override;
};
