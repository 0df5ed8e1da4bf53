/*
 * Subscribes to the SDK's interstitial notifications in Start and writes a log line for each,
 * changing no game state.
 */
#include "online/InterstitialMgr.h"

#include "engine/platform/AdService.h"
#include "engine/platform/Log.h"

void InterstitialMgr::Start() {
    // Handlers bound to this object end with it.
    eng::AdService& ads = eng::AdService::Get();
    // The first argument ties the handler to this object's lifetime. The lambda captures nothing,
    // because it only logs.
    ads.interstitialReady.Add(this, [] { eng::Log::Info("interstitial: ready"); });
    // The two failure handlers take an error and log its code and description, which tells a
    // failed load from a failed show.
    ads.interstitialLoadFailed.Add(this, [](const eng::AdError& e) {
        eng::Log::Info("interstitial: load failed ", e.code, " ", e.description);
    });
    ads.interstitialOpened.Add(this, [] { eng::Log::Info("interstitial: opened"); });
    ads.interstitialShown.Add(this, [] { eng::Log::Info("interstitial: shown"); });
    ads.interstitialShowFailed.Add(this, [](const eng::AdError& e) {
        eng::Log::Info("interstitial: show failed ", e.code, " ", e.description);
    });
    ads.interstitialClicked.Add(this, [] { eng::Log::Info("interstitial: clicked"); });
    ads.interstitialClosed.Add(this, [] { eng::Log::Info("interstitial: closed"); });
}
