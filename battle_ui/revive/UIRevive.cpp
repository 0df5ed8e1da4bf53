/*
 * Freezes the game after a death and gives the player a few seconds to buy the hero back. OnEnable
 * stops time and starts the countdown; paying, finishing a video or reaching zero each hide the
 * panel, and OnDisable is the one place here that lets time run again. The number of revives left
 * is kept on the hero rather than on the panel, so it carries over from one opening to the next.
 */
#include "battle_ui/revive/UIRevive.h"

#include <string>

#include "battle/run/GameMgr.h"
#include "core/ui/UiWidgets.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"
#include "player/hero/PersonController.h"

namespace {
constexpr int kRevivesLeftWord = 317;
constexpr float kPopFrom = 1.3f;
constexpr float kPopTo = 0.8f;
constexpr float kPopSeconds = 0.98f;
}  // namespace

void UIRevive::Awake() { BuildTree(); }

void UIRevive::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.75f}, true);
    text_time = Label(*Rect(transform(), "TextTime", {300.f, 260.f}, {0.f, 300.f}), 200, eng::TextAnchor::MiddleCenter,
                      {1.f, 0.9f, 0.3f, 1.f});
    text_times = Label(*Rect(transform(), "TextTimes", {700.f, 80.f}, {0.f, 100.f}), 44);
    btRevive = WordButton(transform(), "BtRevive", {560.f, 130.f}, {0.f, -120.f}, 2104, {0.2f, 0.45f, 0.8f, 1.f});
    text_price = Label(*Rect(btRevive->transform(), "TextPrice", {120.f, 60.f}, {220.f, 0.f}), 36);
    btVideoRevive = WordButton(transform(), "BtVideoRevive", {560.f, 130.f}, {0.f, -300.f}, 2105);
    UGUIEventListener::Get(*btRevive)->onPointerClickNoParameter.AddListener(this, &UIRevive::BtRevive);
    UGUIEventListener::Get(*btVideoRevive)->onPointerClickNoParameter.AddListener(this, &UIRevive::BtReviveVideo);
}

void UIRevive::OnEnable() {
    eng::Time::set_timeScale(0.f);
    PersonController* hero = GameMgr::PlayerHero();
    const int left = hero ? hero->reviveTimes : 0;
    if (text_times) text_times->set_text(eng::Format(WordTranslation::GetWord(kRevivesLeftWord), left));
    // A missing hero counts as no revives. The return matters: End has already hidden the panel,
    // so no countdown may start on it.
    if (left <= 0) {
        End();
        return;
    }
    _time = kSeconds;
    StartCoroutine(Countdown());
}

void UIRevive::OnDisable() {
    // Only a full stop is undone; a time scale that something else has set to another value is
    // left alone.
    if (eng::Time::timeScale() == 0.f) eng::Time::set_timeScale(1.f);
}

eng::Routine UIRevive::Countdown() {
    // Takes the panel as a member pointer and looks up UIMgr on each call, so a wait ends if the
    // manager goes away.
    auto shown = [](UIObject::Panel UIObject::*field) {
        UIMgr* ui = UIMgr::Instance();
        return ui && UIObject::IsShown(ui->ui.*field);
    };
    while (_time > 0) {
        if (text_time) {
            text_time->set_text(std::to_string(_time));
            eng::Transform& digit = text_time->transform();
            // A pop left over from an earlier opening would fight the new one over the scale.
            eng::Tween::Kill(digit);
            digit.set_localScale({kPopFrom, kPopFrom, kPopFrom});
            // Unscaled, because with the time scale at 0 an ordinary tween would never advance;
            // the real-time wait below has the same reason.
            eng::Tween::Scale(digit, kPopTo, kPopSeconds).SetUnscaled();
        }
        // Each wait only when its panel is up, so an undisturbed second lasts one second.
        if (shown(&UIObject::panel_uilackofdiamondingame))
            co_await eng::WaitWhile([&] { return shown(&UIObject::panel_uilackofdiamondingame); });
        if (shown(&UIObject::panel_uigoodsprompt))
            co_await eng::WaitWhile([&] { return shown(&UIObject::panel_uigoodsprompt); });
        co_await eng::WaitForSecondsRealtime(1.f);
        // Tested after the second has passed and before it is counted, so a video begun while the
        // display shows 1 still holds off End until it finishes.
        if (RewardedVideoMgr::looking()) co_await eng::WaitWhile([] { return RewardedVideoMgr::looking(); });
        if (--_time == 0) End();
    }
}

void UIRevive::BtRevive() {
    GameDataMgr* data = GameDataMgr::Instance();
    PersonController* hero = GameMgr::PlayerHero();
    // The active check keeps a late tap on a closed panel from charging twice. While the panel is
    // shown, OnEnable has already made sure that at least one revive is left.
    if (!data || !hero || !gameObject().activeInHierarchy()) return;
    if (data->LackOfDiamond(_price, true)) return;
    data->gameData.set_diamond(data->gameData.diamond() - _price);
    --hero->reviveTimes;
    hero->Revive();
    gameObject().SetActive(false);
    data->Save(false);
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(81, false);
        sdk->SendEvent(82, true);
    }
}

void UIRevive::BtReviveVideo() {
    if (!gameObject().activeInHierarchy() || RewardedVideoMgr::looking()) return;
    // The callback holds an object handle instead of a bare this, since the panel may be destroyed
    // before the video ends.
    RewardedVideoMgr::ShowRewardedVideo([self = eng::ObjectPtr<UIRevive>(this)](bool ok) {
        if (UIRevive* panel = self.get()) panel->VideoFinished(ok);
    });
}

void UIRevive::VideoFinished(bool ok) {
    eng::Log::Info("video:", ok ? "true" : "false");
    PersonController* hero = GameMgr::PlayerHero();
    // The panel can close while the video plays; without this check the hero would be revived
    // again and lose another try.
    if (!ok || !hero || !gameObject().activeInHierarchy()) return;
    --hero->reviveTimes;
    hero->Revive();
    gameObject().SetActive(false);
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(93, false);
        sdk->SendEvent(94, true);
    }
}

void UIRevive::End() {
    // Set before the settlement opens, because its OnEnable reads the result at once for raids.
    // Hiding this panel first also restores the time scale before the settlement starts.
    if (GameMgr* game = GameMgr::Instance()) game->combatResult = CombatResults::Fail;
    if (GameDataMgr* data = GameDataMgr::Instance()) ++data->gameData.faillTimes;
    gameObject().SetActive(false);
    if (GameMgr* game = GameMgr::Instance()) game->inTheSettlement = true;
    if (UIMgr* ui = UIMgr::Instance())
        if (ui->ui.panel_uisettlement) ui->ui.panel_uisettlement->SetActive(true);
}
