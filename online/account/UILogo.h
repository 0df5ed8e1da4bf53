#pragma once
// The logo screen, shown over the main menu from start-up until the player is in the game.
// When it first starts it shows the build's version and asks the server whether the build is
// current (an outdated one gets the new-version panel). Taps count only from 0.85 s of game
// time on: then a tap on the background logs in with the stored normal account through the
// login panel (which shows itself when there is none or the login fails), the privacy button
// opens the privacy-policy address (setting "Settings/Privacy", member "privacyUrl"), and the
// logo's clip "2" loops. With the account system switched off a tap enters the game at once.
//
// EnterGame, called after a successful login or registration, enters 0.2 s of game time later
// and is never scheduled twice: a player whose tutorial is not finished starts the tutorial run
// (chapter 101); in every case the logo hides, which uncovers the main menu.
#include <string>

#include "core/app/BehaviourBase.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class UILogo : public BehaviourBase {
public:
    static constexpr float kTapDelaySeconds = 0.85f;
    static constexpr float kEnterDelaySeconds = 0.2f;
    static constexpr int kTeachChapter = 101;
    static constexpr const char* kLoopClip = "2";
    static constexpr int kTapHintWord = 2950;
    static constexpr int kPrivacyWord = 2951;

    static UILogo* Instance() { return _instance.get(); }

    // Built under the panel when not linked.
    eng::ObjectPtr<eng::Text> textVersion;
    eng::ObjectPtr<eng::GameObject> bg;  // the full-screen tap area
    eng::ObjectPtr<eng::GameObject> btPrivacyPolicy;
    eng::ObjectPtr<eng::Animator> skeletonPlay;  // stands in for the logo's skeletal animation

    // Enters the game kEnterDelaySeconds later unless that entry is already pending.
    void EnterGame();
    // The tap on the background: the automatic login (or the game at once without accounts).
    void BgCallback();
    // Opens the privacy-policy address; logs an error and opens nothing without one.
    void BtPrivacyPolicyCallback();
    // Taps are taken (the wait after the first start is over).
    bool tapsOpen() const { return _tapsOpen; }
    // The configured privacy-policy address ("" when the setting is missing or bad).
    static std::string PrivacyAddress();

    void Awake() override;
    void Start() override;

private:
    void BuildWidgets();
    eng::Routine OpenTaps();
    void DelayEnterGame();

    bool _tapsOpen = false;
    static inline eng::ObjectPtr<UILogo> _instance;
};
