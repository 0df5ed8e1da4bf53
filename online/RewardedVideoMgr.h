#pragma once
// The one entry for rewarded videos. ShowRewardedVideo(callback) returns at once; the callback
// runs later, at most once, on the main thread:
//   1. without network the NetError toast shows, and the attempt goes on;
//   2. the callback is stored (replacing any earlier one) and the reward flag cleared;
//   3. with a video available the game is silenced (music muted, sound effects switched off,
//      `looking` true) and the video shown; without one the AdNotReady toast shows and the
//      callback is never called, so a video button must leave its panel usable without an answer.
// The SDK's reward notification sets the flag. Its close notification calls the callback with
// the flag 0.1 s of real time later (the time scale may be 0 under a modal panel), `looking`
// still true during the call, then restores the sound. A show failure restores the sound, shows
// NetError and calls the callback with the flag at once. Notifications with no stored callback
// call nothing. All state is static (one video at a time) and starts afresh with each manager.
// Silencing mutes music and sound effects in memory only: the stored sound-effect switch is
// never written, so a game that dies during a video keeps the player's setting.
// Each close is also counted (CountClose), once the callback is on its way:
//   1. analytics 151, every time;
//   2. GameData.videoTime_everyDay + 1, then, each once per install: 16 when above 0, 17 above
//      4, 18 above 9, 19 at exactly 20, 20 above 20;
//   3. the day streak, by the day of the month of lastVideoTime against now (local clock):
//      the same day changes nothing; another day less than 2 whole days (24 h periods) after
//      it adds 1 to videoDays_continue, 2 whole days or more set it to 1; both set
//      lastVideoTime to now;
//   4. each once per install: 21 at a streak of 1, 22 at 2, 23 at 5, 24 at 10, 25 at 15, 26 above 15.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

class RewardedVideoMgr : public eng::Component {
public:
    using Callback = std::function<void(bool)>;

    static constexpr const char* REWARDED_INSTANCE_ID = "DefaultRewardedVideo";
    static constexpr float kCallbackDelay = 0.1f;  // real seconds after the close

    static RewardedVideoMgr* Instance() { return _instance.get(); }
    static void ShowRewardedVideo(Callback callback);
    // True from the show until the close handling ends.
    static bool looking() { return _looking; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The counting of one closed video (steps above), on the record and clock of now.
    static void CountClose();

private:
    static void Silence();
    static void Restore();
    void OnClosed();
    void OnShowFailed(int code, const std::string& description);
    eng::Routine CallBackLater();

    static inline eng::ObjectPtr<RewardedVideoMgr> _instance;
    static inline bool _looking = false;
    static inline Callback _callback;
    static inline bool _getReward = false;
};
