#pragma once
// The battle HUD (panel_uigame): wave box, run coins, the in-run level with its experience bar,
// the pause and skip-tutorial buttons and the ranked score. Shown by every run start, hidden by
// the return to the main menu; it stays up under the pause, revive, pick, offer and settlement
// panels. Only the player's hero levels up here.
//
// Each frame (the HUD is shown):
//   coins   while the shown number differs from the hero's coins: a lower target shows at once,
//           a higher one climbs by 10 a frame, whatever the time scale;
//   level   while the bar's fill is below _targetFill it grows by the scaled frame time x 0.75
//           (1.33 s for a full bar, still at time scale 0); when it reaches 1:
//             below the last level (the InGameExpConfig row count): lv + 1 (EventLv runs
//             first), the effect "MagicPillarBlastBlue" at the hero, exp 0 (the bar empties),
//             the sound "levelup", and with talent 5 the hero's hp + its lift;
//             in every case, also at the last level, ShowUpgradeUI 0.7 s of game time later.
// EventExp: _targetFill = min(exp / the level's row exp, 1); a lower target empties the bar.
// EventLv: at the last level "Max" and the hero's exp set to that level's row exp (which decides
// the carried-over expCache), else word 166 with the level.
// ShowUpgradeUI shows the skill pick unless the settlement is up or the HUD is no longer shown
// (the run has been left); while a floor build or room change is under way it tries again
// every 0.1 s, so the pick never stops time behind the curtain.
//
// First start: Instance, the two buttons, the hero's coin, level and experience events (each
// with the call-now flag, so each handler runs once at once), then SetHomeUI. Nothing
// unsubscribes: the HUD and the hero live as long as the app.
// Each showing: skip-tutorial button only in the tutorial, score pop-up and quick-time panel
// hidden, coins shown as 0, the music stopped, the pause area (or in ranked play the info block
// and the score bars) shown, then SetHomeUI.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PersonController;

class UIGame : public eng::Component {
public:
    static UIGame* Instance() { return _instance.get(); }

    static constexpr int kCoinStep = 10;
    static constexpr float kFillSpeed = 0.75f;
    static constexpr float kUpgradeDelay = 0.7f;
    static constexpr float kPickRetrySeconds = 0.1f;  // while a room change hides the room
    static constexpr int kLvWord = 166, kWaveWord = 382, kTimeWord = 383;

    // ---- scene links (made under the panel when not set) ----
    eng::ObjectPtr<eng::GameObject> objWave;
    eng::ObjectPtr<eng::Text> textWave;
    eng::ObjectPtr<eng::Text> textTimeDown;
    eng::ObjectPtr<eng::Text> textCoin;
    eng::ObjectPtr<eng::Text> textLv;
    eng::ObjectPtr<eng::Image> expBar;  // filled image: its fill amount is the bar
    eng::ObjectPtr<eng::GameObject> btPause;
    eng::ObjectPtr<eng::GameObject> objPause;
    eng::ObjectPtr<eng::GameObject> btSkipTeach;
    eng::ObjectPtr<eng::GameObject> objInfo;
    // The ranked capture-point score bars; the HUD shows or hides the parent of the first.
    std::vector<eng::ObjectPtr<eng::GameObject>> scoreBars;
    eng::ObjectPtr<eng::GameObject> objScore_pvp;
    eng::ObjectPtr<eng::GameObject> scorePos_pvp;
    eng::ObjectPtr<eng::GameObject> objQTE;
    eng::ObjectPtr<eng::GameObject> objMiniMap;  // never touched by the HUD

    // ---- called by others ----
    // Rooms, at each wave start and each tick of the wave timer. Below 2 waves the box hides
    // and nothing else changes.
    void SetWave(int p_wave, int p_totalWave, int p_time);
    // The ranked score pop-up: from the centre to scorePos_pvp in 0.5 s after 0.01 s, hidden
    // 0.6 s after the call.
    void ShowObjScore_Pvp();

    // ---- handlers ----
    void EventCoin();
    void EventExp();
    void EventLv();
    void BtPauseCallback();
    void BtSkipTeachCallback();
    void ShowUpgradeUI();
    void PvpScoreEnd();
    void SetHomeUI();

    // ---- read by tests ----
    int currentCoin() const { return _currentCoin; }
    int targetCoin() const { return _targetCoin; }
    float targetFill() const { return _targetFill; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Build();
    void SubscribeHero();
    void UpdateCoin();
    void UpdateLevel();
    static PersonController* Hero();
    // The InGameExpConfig row count: the last in-run level.
    static int LastLv();
    // The experience that fills the bar of a level (the last row's beyond the table); 0 without rows.
    static int LevelExp(int p_lv);

    int _currentCoin = 0;
    int _targetCoin = 0;
    float _targetFill = 0.f;
    eng::ObjectPtr<PersonController> _subscribedHero;
    bool _coinSubscribed = false;
    std::string _coinText;
    static inline eng::ObjectPtr<UIGame> _instance;
};
