/*
 * Offers one drawn skill for each activation of the panel and grants it only from the result of a
 * rewarded video. BtGetCallback merely starts the video; VideoFinished receives the outcome later,
 * checks the state again, and then grants the skill and schedules Close. _taken is set there and
 * not at the tap, so after a failed video the player can try again with the same offer.
 */
#include "battle_ui/offers/UIGrandmaster.h"

#include <string>

#include "battle/run/GameMgr.h"
#include "core/ui/UiWidgets.h"
#include "battle_ui/hud/ESkillTip.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/ui/BlackCurtain.h"
#include "core/ui/UGUIEventListener.h"
#include "engine/platform/Log.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"
#include "player/hero/PersonController.h"
#include "player/skills/SkillMgr.h"

void UIGrandmaster::Awake() {
    RegisterInvoke("Close", &UIGrandmaster::Close);
    BuildTree();
}

void UIGrandmaster::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.6f}, true);
    eng::GameObject* box = Rect(transform(), "Box", {860.f, 900.f});
    Picture(*box, {0.12f, 0.2f, 0.35f, 0.95f});
    ani = box->AddComponent<eng::Animator>();
    BlackCurtain::SetUpAnimator(*ani);
    skillIcon = Picture(*Rect(box->transform(), "SkillIcon", {220.f, 220.f}, {0.f, 200.f}), {1.f, 1.f, 1.f, 1.f});
    tip = Label(*Rect(box->transform(), "Tip", {760.f, 200.f}, {0.f, -20.f}), 40);
    btGet = WordButton(box->transform(), "BtGet", {320.f, 120.f}, {-180.f, -320.f}, 2110);
    btBack = WordButton(box->transform(), "BtBack", {320.f, 120.f}, {180.f, -320.f}, 2109, {0.35f, 0.35f, 0.4f, 1.f});
    UGUIEventListener::Get(*btGet)->onPointerClickNoParameter.AddListener(this, &UIGrandmaster::BtGetCallback);
    UGUIEventListener::Get(*btBack)->onPointerClickNoParameter.AddListener(this, &UIGrandmaster::BtBackCallback);
}

void UIGrandmaster::OnEnable() {
    _taken = false;
    PersonController* hero = GameMgr::PlayerHero();
    SkillMgr* skills = hero ? hero->mSkillMgr.get() : nullptr;
    _config = ConfigLoadMgr::skillConfigMgr.GetData(skills ? skills->RandomSkill_Robot() : SkillMgr::kNoSkill);
    // The card shows the skill's tip word, the same one the banner repeats after the grant, and
    // not its name.
    if (tip) tip->set_text(_config ? WordTranslation::GetWord(_config->tip_wordId) : std::string());
    if (skillIcon) {
        skillIcon->gameObject().SetActive(_config != nullptr);
        skillIcon->set_sprite(_config ? SkillMgr::GetSprite(_config->id) : std::string());
    }
    if (btGet) btGet->SetActive(_config != nullptr);
    if (ani) ani->SetBool("show", false);
}

void UIGrandmaster::BtGetCallback() {
    // While a video is being shown, looking() turns further taps away, so one offer doesn't start
    // a second video.
    if (_taken || !_config || RewardedVideoMgr::looking()) return;
    // The result can arrive after the panel is gone, so the callback holds an ObjectPtr and tests
    // it instead of using a bare this.
    RewardedVideoMgr::ShowRewardedVideo(
        [self = eng::ObjectPtr<UIGrandmaster>(this)](bool ok) {
            if (UIGrandmaster* panel = self.get()) panel->VideoFinished(ok);
        });
}

void UIGrandmaster::VideoFinished(bool ok) {
    eng::Log::Info("video:", ok ? "true" : "false");
    PersonController* hero = GameMgr::PlayerHero();
    // Everything is tested again because the state may have changed during the video. If the panel
    // is no longer active in the hierarchy, even a successful video grants nothing.
    if (!ok || _taken || !_config || !hero || !gameObject().activeInHierarchy()) return;
    _taken = true;
    if (SkillMgr* skills = hero->mSkillMgr.get()) skills->AddSkill(_config->id, SkillSource::Other);
    if (ESkillTip* banner = ESkillTip::Instance()) banner->Tip(WordTranslation::GetWord(_config->tip_wordId));
    if (ani) ani->SetBool("show", false);
    Invoke("Close", kCloseDelay);
    // Reached only after a grant, so a declined video, or one whose panel has been hidden, is
    // counted in neither event.
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(97, false);
        sdk->SendEvent(98, true);
    }
}

void UIGrandmaster::BtBackCallback() {
    // Going back stays possible until the skill is granted; after that the scheduled Close hides
    // the panel.
    if (!_taken) Close();
}

void UIGrandmaster::Close() { gameObject().SetActive(false); }
