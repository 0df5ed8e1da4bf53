/*
 * Builds two cards in code and runs one offer for each activation of the panel. OnEnable clears
 * the previous choice and draws a skill into _skillConfig, which the skill card's tap later
 * grants, so the hero gets the skill that was displayed. Both tap handlers share _chosen and
 * schedule Close by name; deactivating the object there lets the next activation start a fresh
 * offer.
 */
#include "battle_ui/offers/UIAngel.h"

#include <string>

#include "battle/run/GameMgr.h"
#include "core/ui/UiWidgets.h"
#include "battle_ui/hud/ESkillTip.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/ui/BlackCurtain.h"
#include "core/ui/UGUIEventListener.h"
#include "engine/tween/Tween.h"
#include "player/hero/PersonController.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"

namespace {
constexpr float kChoiceScale = 1.5f;
// Kept just under kCloseDelay (0.5 s against 0.51 s), so the growth can finish before the panel is
// hidden.
constexpr float kChoiceSeconds = 0.5f;
constexpr int kHealWord = 321;
}  // namespace

void UIAngel::Awake() {
    // Invoke finds its target by this string, so the name must match the one both tap handlers
    // pass.
    RegisterInvoke("Close", &UIAngel::Close);
    BuildTree();
}

void UIAngel::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.6f}, true);
    auto choice = [&](const char* name, float x, eng::Color color) {
        eng::GameObject* go = Rect(transform(), name, {400.f, 560.f}, {x, 0.f});
        Picture(*go, color, true);
        return go;
    };
    skill01 = choice("Skill01", -230.f, {0.2f, 0.35f, 0.6f, 0.95f});
    skill02 = choice("Skill02", 230.f, {0.2f, 0.55f, 0.3f, 0.95f});
    // Index 0 belongs to skill01 and index 1 to skill02; the tap handlers rely on this order when
    // they lower "show" on their own card.
    for (size_t i = 0; i < ani.size(); ++i) {
        eng::GameObject* choiceObject = i == 0 ? skill01.get() : skill02.get();
        ani[i] = choiceObject->AddComponent<eng::Animator>();
        BlackCurtain::SetUpAnimator(*ani[i]);
    }
    skillIcon_1 = Picture(*Rect(skill01->transform(), "SkillIcon", {220.f, 220.f}, {0.f, 80.f}), {1.f, 1.f, 1.f, 1.f});
    skillName_1 = Label(*Rect(skill01->transform(), "SkillName", {380.f, 100.f}, {0.f, -140.f}), 40);
    Picture(*Rect(skill02->transform(), "HealIcon", {180.f, 180.f}, {0.f, 80.f}), {0.9f, 0.2f, 0.3f, 1.f});
    skillName_2 = Label(*Rect(skill02->transform(), "SkillName", {380.f, 100.f}, {0.f, -140.f}), 40);
    skillName_2->set_text(WordTranslation::GetWord(2111));
    UGUIEventListener::Get(*skill01)->onPointerClickNoParameter.AddListener(this, &UIAngel::BtSkill01Callback);
    UGUIEventListener::Get(*skill02)->onPointerClickNoParameter.AddListener(this, &UIAngel::BtSkill02Callback);
}

void UIAngel::OnEnable() {
    _chosen = false;
    for (auto& a : ani)
        if (a) a->SetBool("show", true);
    // The panel is reused, and the card chosen last time was left at 1.5 times its size.
    for (eng::GameObject* choice : {skill01.get(), skill02.get()})
        if (choice) choice->transform().set_localScale({1.f, 1.f, 1.f});
    PersonController* hero = GameMgr::PlayerHero();
    SkillMgr* skills = hero ? hero->mSkillMgr.get() : nullptr;
    _skillConfig = ConfigLoadMgr::skillConfigMgr.GetData(skills ? skills->RandomSkill_Angel() : SkillMgr::kNoSkill);
    if (skill01) skill01->SetActive(_skillConfig != nullptr);
    if (skillIcon_1) skillIcon_1->set_sprite(_skillConfig ? SkillMgr::GetSprite(_skillConfig->id) : std::string());
    if (skillName_1)
        skillName_1->set_text(_skillConfig ? WordTranslation::GetWord(_skillConfig->name_wordId) : std::string());
}

void UIAngel::BtSkill01Callback() {
    PersonController* hero = GameMgr::PlayerHero();
    // _chosen is tested by both handlers, so tapping the second card during the closing delay
    // gives nothing more. Without a hero the tap is ignored and the offer stays open.
    if (_chosen || !_skillConfig || !hero) return;
    _chosen = true;
    Invoke("Close", kCloseDelay);
    if (ani[0]) ani[0]->SetBool("show", false);
    eng::Tween::Scale(skill01->transform(), kChoiceScale, kChoiceSeconds);
    if (SkillMgr* skills = hero->mSkillMgr.get()) skills->AddSkill(_skillConfig->id, SkillSource::Other);
    if (ESkillTip* tip = ESkillTip::Instance()) tip->Tip(WordTranslation::GetWord(_skillConfig->tip_wordId));
}

void UIAngel::BtSkill02Callback() {
    PersonController* hero = GameMgr::PlayerHero();
    const Property* stats = hero ? hero->property() : nullptr;
    if (_chosen || !stats) return;
    _chosen = true;
    Invoke("Close", kCloseDelay);
    if (ani[1]) ani[1]->SetBool("show", false);
    // With a maximum of 1000 the hero is healed by 200, whatever the current hp is.
    hero->RecoverHp(stats->hpLimit() / 5, true);
    eng::Tween::Scale(skill02->transform(), kChoiceScale, kChoiceSeconds);
    if (ESkillTip* tip = ESkillTip::Instance()) tip->Tip(WordTranslation::GetWord(kHealWord));
}

void UIAngel::Close() { gameObject().SetActive(false); }
