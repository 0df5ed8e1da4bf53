/*
 * Covers the menu with the logo screen until the player taps through, and then either starts the
 * tutorial or uncovers the menu. Start shows the version, asks the server client to check it and
 * opens the taps after a delay. A tap enters the game directly, or goes through UILogin when the
 * account system is on; UILogin calls EnterGame back after a successful login. Both ways end in
 * one delayed call to DelayEnterGame, which hides the screen.
 */
#include "online/account/UILogo.h"

#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/app/VersionCtrl.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "online/InterstitialMgr.h"
#include "online/ServerMgr.h"
#include "online/account/UILogin.h"

namespace {
constexpr const char* kDelayEnterGame = "DelayEnterGame";
}  // namespace

void UILogo::Awake() {
    // Ties the name to the method; EnterGame later schedules and checks the call by this same
    // name, so it must be registered first.
    RegisterInvoke(kDelayEnterGame, &UILogo::DelayEnterGame);
    if (!bg) BuildWidgets();
}

void UILogo::BuildWidgets() {
    // The tap area covers the whole screen, so nothing of the menu under it is reached.
    eng::GameObject* area = widgets::Fill(transform(), "bg");
    widgets::Picture(*area, {0.05f, 0.07f, 0.12f, 1.f}, true);
    bg = area;

    eng::GameObject* logo = widgets::Rect(transform(), "Logo", {900.f, 420.f}, {0.f, 260.f});
    widgets::Picture(*logo, {0.14f, 0.22f, 0.36f, 1.f});
    widgets::Label(*widgets::Rect(logo->transform(), "Name", {860.f, 220.f}, {0.f, 40.f}), 150,
                   eng::TextAnchor::MiddleCenter, {1.f, 0.78f, 0.25f, 1.f}, "SKARVEL");
    auto* animator = logo->AddComponent<eng::Animator>();
    animator->AddState("1", 1.f, false);
    animator->AddState(kLoopClip, 2.f, true);
    skeletonPlay = animator;

    widgets::WordLabel(*widgets::Rect(transform(), "TapHint", {900.f, 90.f}, {0.f, -420.f}), kTapHintWord, 48,
                       eng::TextAnchor::MiddleCenter, {1.f, 1.f, 1.f, 0.85f});
    textVersion = widgets::Label(*widgets::Rect(transform(), "textVersion", {300.f, 60.f}, {-170.f, 50.f}, {1.f, 0.f}),
                                 32, eng::TextAnchor::MiddleRight, {0.8f, 0.8f, 0.8f, 1.f});
    btPrivacyPolicy = widgets::WordButton(transform(), "btPrivacyPolicy", {340.f, 80.f}, {0.f, -860.f}, kPrivacyWord,
                                          {0.2f, 0.26f, 0.38f, 1.f}, 32);
}

void UILogo::Start() {
    // UILogin reaches EnterGame through this instance, so a login can lead into the game only
    // after Start has run.
    _instance = this;
    if (textVersion)
        if (const VersionCtrl* version = VersionCtrl::Instance()) textVersion->set_text(version->version);
    if (ServerMgr* server = ServerMgr::Instance()) server->CheckVersion();
    StartCoroutine(OpenTaps());
}

// The listeners are added after the wait, so earlier taps land on the cover and do nothing. The
// looping clip starts at the same moment as the taps open.
eng::Routine UILogo::OpenTaps() {
    co_await eng::WaitForSeconds(kTapDelaySeconds);
    if (bg) UGUIEventListener::Get(*bg)->onPointerClickNoParameter.AddListener(this, &UILogo::BgCallback);
    if (btPrivacyPolicy)
        UGUIEventListener::Get(*btPrivacyPolicy)
            ->onPointerClickNoParameter.AddListener(this, &UILogo::BtPrivacyPolicyCallback);
    if (skeletonPlay) skeletonPlay->Play(kLoopClip);
    _tapsOpen = true;
}

void UILogo::BgCallback() {
    if (!Global::AccountSystemEnable) {
        EnterGame();
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    // The panel may still be hidden here; its UILogin decides whether it has to be shown at all.
    UILogin* login = ui && ui->ui.panel_uilogin ? ui->ui.panel_uilogin->GetComponent<UILogin>() : nullptr;
    if (!login) {
        eng::Log::Error("UILogo: the login panel has no UILogin; the tap does nothing");
        return;
    }
    login->AutoLogin();
}

// A missing file, unreadable JSON and a missing or non-text member all give an empty string, which
// the button logs and does not open.
std::string UILogo::PrivacyAddress() {
    const auto text = eng::Resources::LoadText("Settings/Privacy");
    if (!text) return {};
    auto json = eng::ParseJson(*text);
    if (!json || !json->is_object() || !json->contains("privacyUrl") || !(*json)["privacyUrl"].is_string()) return {};
    return (*json)["privacyUrl"].get<std::string>();
}

void UILogo::BtPrivacyPolicyCallback() {
    const std::string address = PrivacyAddress();
    if (address.empty()) {
        eng::Log::Error("UILogo: the setting Settings/Privacy holds no \"privacyUrl\"");
        return;
    }
    eng::Device::OpenURL(address);
}

void UILogo::EnterGame() {
    // Further taps or a login reply during the delay are dropped, so neither restarts the wait nor
    // schedules a second game start.
    if (IsInvoking(kDelayEnterGame)) return;
    Invoke(kDelayEnterGame, kEnterDelaySeconds);
}

void UILogo::DelayEnterGame() {
    const GameDataMgr* data = GameDataMgr::Instance();
    // Read after the delay, and so from the record a login has just adopted. With the tutorial
    // finished, nothing is started and hiding this screen simply reveals the menu.
    if (data && !data->gameData.teachFinish) {
        if (GameMgr* game = GameMgr::Instance()) game->StartGame(kTeachChapter, ChapterType::Teach);
        InterstitialMgr::LoadInterstitial();
    }
    gameObject().SetActive(false);
}
