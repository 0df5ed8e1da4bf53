#pragma once
// The app root: the one component that lives as long as the app. It runs the first start-up
// steps (splash, frame rate, running in the background, the log switch, surviving scene loads),
// keeps the login flags and the account caches of the preference store, swaps between the two
// empty scenes, reacts to the app losing and regaining focus, and offers the small shared
// services: the random material split, the scattered coin and diamond visuals, tutorial flags,
// home-shop counters, the fight value, the platform name and the light-ray cool-down.
//
// Every manager, the UI canvas and the other long-lived services hang under its object, the
// only one kept across scene loads.
#include <string>
#include <string_view>
#include <vector>

#include "core/app/BehaviourBase.h"
#include "core/events/FreeEventListener.h"
#include "core/save/GoodsDat.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {
class Text;
}

class Global : public BehaviourBase {
public:
    // ---- shared settings ----
    // The 30-day reward track on offer; a record that bought another version holds an old one.
    static constexpr int giftRollVersion = 1;
    // A tap on the logo screen starts the automatic login; false enters the game at once.
    static inline bool AccountSystemEnable = true;
    // True once a login reply has been adopted; from then on every save also uploads. False
    // again whenever the app root is created.
    static inline bool AlreadyLogin = false;
    // The running reward track's period (local time).
    static inline eng::DateTime giftRollStartTime{2020, 9, 20, 0, 0, 0, eng::DateTimeKind::Local};
    static inline eng::DateTime giftRollEndTime{2020, 11, 9, 0, 0, 0, eng::DateTimeKind::Local};
    static inline int ticket_homePrice = 3;         // tickets of a home raid
    static inline int ticket_normalLevelPrice = 5;  // tickets of a normal chapter start
    // Raised whenever the binding flag is set.
    static inline FreeEventListener eventBind;

    static Global* Instance() { return _instance.get(); }

    // ---- per-app state ----
    bool IsOldUser = false;
    bool _offling = false;                // out of focus
    eng::DateTime offLineTime;            // when focus was lost (or the last long-absence reset)
    static constexpr double kAbsenceMinutes = 5.0;

    // The platform value of every server request.
    static std::string Platform() { return "Android"; }

    // ---- accounts (preference store) ----
    // 0: the player uses a normal account, 1: a tourist account (preference "accountState").
    static int accountState();
    static void set_accountState(int value);
    // Preference "LoginAccount": the last normal account name.
    static std::string normalAccountCache();
    static void set_normalAccountCache(const std::string& value);
    // Preference "LoginPassword", kept sealed (see CredentialStore); reads give the password.
    static std::string normalPasswordCache();
    static void set_normalPasswordCache(const std::string& value);
    // Preference "TouristLoginAccount": the tourist account handed out by the server.
    static std::string touristAccountCache();
    static void set_touristAccountCache(const std::string& value);
    // Preference "TouristLoginPassword", kept sealed like the normal one.
    static std::string touristPasswordCache();
    static void set_touristPasswordCache(const std::string& value);
    // The account every server request names: the tourist one while accountState is not 0.
    static std::string accountCache();
    // The tourist account has been bound to a normal account: 1 stored under the tourist
    // account's name. Setting true stores it, false stores nothing; both raise eventBind.
    static bool isBinding();
    static void set_isBinding(bool value);

    // ---- tutorial flags and home-shop counters (preference store) ----
    static bool GetTeachFinish(int level);
    static void SetTeachFinish(int level);
    static int GetUpgradeTimes_homeShop(int itemId);
    static void AddUpgradeTimes_homeShop(int itemId);
    // Stores 0 under "homeShop" + id for every home item: the day's video-paid upgrades.
    static void ClearLocalSave();

    // ---- small services ----
    // Goods 1010 split unit by unit at random over the materials 1006 to 1009 (one pair per
    // material drawn, in id order); any other id comes back unchanged as one pair.
    static std::vector<GoodsDat> RandomEquipMaterial(int goodsId, int count);
    // (attack + truncate(hp / 6)) / 2, the quotient taken in single precision.
    static int GetFightValue(int hp, int attack);
    // Red 5 x level, green 1 - level / 125, blue level / 125 (channels above 1 show as 1).
    static void HomeLvTextColor(eng::Text& text, int homeLv);

    // Scatter visuals only (they grant nothing): count / 50 coins or count / 2 diamonds, at most
    // 30, within 2 units of the point, 0.01 s of game time apart, with the sound "DropExp".
    void SetDropCoin(const eng::Vector3& position, int coinCount);
    void SetDropDiamond(const eng::Vector3& position, int diamondCount);
    static constexpr int kMaxDropVisuals = 30;

    // Swaps to the empty scene that is not active: "null1", or "null2" while "null1" is active.
    void LoadScene();

    // ---- the return to the main menu ----
    // Starts LoadMain on the app root and returns at once. While a return is running a second
    // call does nothing (a double tap would otherwise swap twice and lower homeLv twice).
    void ReturnMain();
    bool returningMain() const { return _returningMain; }
    static constexpr float kReturnWaitSeconds = 0.5f;  // each of the two waits, in real time
    static constexpr int kInterstitialFromUserLv = 9;  // player levels above 8 roll for an offer

    // One flag for every shooter: setting it true clears it again 0.1 s of game time later.
    bool ray_of_light_cd() const { return _ray_of_light_cd; }
    void set_ray_of_light_cd(bool value);
    void EndRay_of_lightCD() { _ray_of_light_cd = false; }

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    eng::Routine DropVisuals(std::string templatePath, eng::Vector3 position, int visuals);
    // The return routine; it lives on the app root, so it runs on across the scene swap:
    //   1. time scale 1;
    //   2. the curtain's "show" true;
    //   3. in ranked play the three opponents hidden and the run kind set to Normal;
    //   4. the hero's stats rebuilt without a participant record;
    //   5. 0.5 s of real time;
    //   6. LoadScene, then at once GameMgr.eventEndGame;
    //   7. 0.5 s of real time;
    //   8. the hero asleep;
    //   9. the HUD, both pause panels and the skill pick hidden, the main menu shown;
    //  10. the curtain's "show" false;
    //  11. the home page's rival boats (UIHome.RefreshBoats(0)) and the world map's shown
    //      chapter refreshed;
    //  12. the music "backgroundmusic";
    //  13. above player level 8 a roll 0..99: below 50 an interstitial, else in a Normal run
    //      kind (a ranked return counts) the gift shop;
    //  14. after a test raid of one's own home the home editor reopens (GameMgr.StartEditorHome);
    //  15. after a home raid while the home page's sea change waits for its cloud (newSeaAni,
    //      or the cloud not yet covering): homeLv - 1 on the field, UIHome.seaLevelLowered
    //      (the cloud raises the level again only then) and GameDataMgr.eventUserExp.
    // Both waits are real time, so it runs even when a modal panel had stopped the game.
    eng::Routine LoadMain();

    bool _returningMain = false;

    bool _ray_of_light_cd = false;
    static inline eng::ObjectPtr<Global> _instance;
};
