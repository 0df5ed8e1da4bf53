#pragma once
// The interstitial advertising entry points. The game shows no interstitials: both calls are
// kept so the places that would show one stay marked, and do nothing.
class InterstitialMgr {
public:
    // Called when the tutorial run, a chapter run or a home raid starts.
    static void LoadInterstitial() {}
    // Called when the game returns to the main menu (half of the returns above player level 8).
    static void ShowInterstitial() {}
};
