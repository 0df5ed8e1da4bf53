#pragma once
// The talent panel (panel_uitalent, opened from the world map): coins buy one talent level at a
// time, and a roulette highlight picks the talent.
//
// Price of the next upgrade: 600 x the upgrades done (the first is free, shown as word 366).
// Cap: past 14 upgrades, upgrading needs a player level above the upgrades done; while closed
// the button and the main menu's talent dot hide and word 373 names max(userLv + 1, 16).
// The button greys out while the coins are below the price (the press checks again).
// Press: the bubble closes; short of coins, today's video offer opens with the price x 1.5
// (truncated) or, with no offer left, the lack prompt; nothing is spent. Otherwise the coins
// are taken first, UI input is switched off and the roulette runs (scaled time):
//   20 steps of 0.1 s over a random talent 0..7 each, the 20th forced to 8 for the very first
//   upgrade, else to a random talent below the top level of 0..7 (kept when all eight are
//   level); "Sound_open"; 10 blinks of 0.1 s on the chosen cell; TalentCtrl.Upgrade (which
//   saves); input back on; the result popup.
// Should the panel be hidden mid-roulette, the paid level is raised at once and input comes
// back, so the coins are never lost for nothing.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class EDowerItem;

class UIDower : public eng::Component {
public:
    static constexpr int kPriceStep = 600;
    static constexpr int kRouletteSteps = 20;
    static constexpr int kBlinks = 10;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr int kFreeTalent = 8;
    static constexpr int kRolledTalents = 8;  // 0..7
    static constexpr int kWordLv = 166, kWordTimes = 167, kWordFree = 366, kWordLimit = 373;

    // ---- scene links ----
    eng::ObjectPtr<eng::Text> textPrice, textTimes, textPrompt, textLimit;
    eng::ObjectPtr<eng::GameObject> btUpgrade, btBack, selectTag, objPrompt;
    std::array<eng::ObjectPtr<EDowerItem>, 9> items;

    // ---- state ----
    int promptID = -1;
    int upgradePrice() const { return _upgradePrice; }
    bool rolling() const { return _rolling; }

    // The price of the next upgrade after `done` upgrades.
    static int PriceFor(int done) { return kPriceStep * done; }
    // Upgrading is closed after `done` upgrades at player level `userLv`.
    static bool Capped(int done, int userLv) { return done > 14 && done >= userLv; }

    void Refresh();
    void CheckLimit();
    void RefreshAffordable();
    void BtUpgradeCallback();
    void BtBackCallback() { gameObject().SetActive(false); }
    void ItemClick(EDowerItem& item);
    void HidePrompt();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildTree();
    eng::Routine Roulette();
    int FinalPick(int drawn) const;
    void Finish(bool showResult);

    int _upgradePrice = 0;
    bool _rolling = false;
    int _pick = -1;
};
