/*
 * Runs one trade for each activation of the panel: OnEnable draws a skill into _config and fixes
 * _price, and BtAffirmCallback charges that price and grants that skill. Both values are kept from
 * opening to tap, so the hero pays and receives what the text announced. _taken marks a finished
 * trade until the next activation, and Close only hides the object for reuse.
 */
#include "battle_ui/offers/UIDevil.h"

#include <string>

#include "battle/run/GameMgr.h"
#include "core/ui/UiWidgets.h"
#include "battle_ui/hud/ESkillTip.h"
#include "battle_ui/hud/UIHudTextMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/ui/BlackCurtain.h"
#include "core/ui/UGUIEventListener.h"
#include "engine/codec/Text.h"
#include "engine/scene/Transform.h"
#include "player/hero/PersonController.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"

// For 99 the steps are 9.9, 19.8 and then 19; integer arithmetic in the same order would give 18.
int UIDevil::Price(int hpLimit) { return static_cast<int>(static_cast<float>(hpLimit) / 10.f * 2.f); }

void UIDevil::Awake() {
    RegisterInvoke("Close", &UIDevil::Close);
    BuildTree();
}

void UIDevil::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.6f}, true);
    eng::GameObject* box = Rect(transform(), "Box", {860.f, 900.f});
    Picture(*box, {0.35f, 0.08f, 0.1f, 0.95f});
    ani = box->AddComponent<eng::Animator>();
    BlackCurtain::SetUpAnimator(*ani);
    skillIcon = Picture(*Rect(box->transform(), "SkillIcon", {220.f, 220.f}, {0.f, 200.f}), {1.f, 1.f, 1.f, 1.f});
    textTip = Label(*Rect(box->transform(), "TextTip", {760.f, 200.f}, {0.f, -20.f}), 40);
    btAffirm = WordButton(box->transform(), "BtAffirm", {320.f, 120.f}, {-180.f, -320.f}, 2108, {0.7f, 0.15f, 0.15f, 1.f});
    btCannel = WordButton(box->transform(), "BtCannel", {320.f, 120.f}, {180.f, -320.f}, 2109, {0.35f, 0.35f, 0.4f, 1.f});
    UGUIEventListener::Get(*btAffirm)->onPointerClickNoParameter.AddListener(this, &UIDevil::BtAffirmCallback);
    UGUIEventListener::Get(*btCannel)->onPointerClickNoParameter.AddListener(this, &UIDevil::BtCannelCallback);
}

void UIDevil::OnEnable() {
    _taken = false;
    PersonController* hero = GameMgr::PlayerHero();
    const Property* stats = hero ? hero->property() : nullptr;
    SkillMgr* skills = hero ? hero->mSkillMgr.get() : nullptr;
    // Without a hero the price is 0, but BtAffirmCallback needs the hero's stats and so refuses
    // the trade.
    _price = Price(stats ? stats->hpLimit() : 0);
    _config = ConfigLoadMgr::skillConfigMgr.GetData(skills ? skills->RandomSkill_BlackMarketer() : SkillMgr::kNoSkill);
    if (textTip)
        textTip->set_text(_config ? eng::Format(WordTranslation::GetWord(325), _price,
                                                WordTranslation::GetWord(_config->name_wordId))
                                  : std::string());
    if (skillIcon) {
        skillIcon->gameObject().SetActive(_config != nullptr);
        skillIcon->set_sprite(_config ? SkillMgr::GetSprite(_config->id) : std::string());
    }
    if (btAffirm) btAffirm->SetActive(_config != nullptr);
    if (ani) ani->SetBool("show", false);
}

void UIDevil::BtAffirmCallback() {
    PersonController* hero = GameMgr::PlayerHero();
    Property* stats = hero ? hero->property() : nullptr;
    // The panel stays up until the delayed Close runs, so _taken keeps a second tap from charging
    // again.
    if (_taken || !_config || !stats) return;
    _taken = true;
    stats->set_hpLimit(stats->hpLimit() - _price);
    if (UIHudTextMgr* texts = UIHudTextMgr::Instance())
        texts->CreateText(hero->transform().position() + eng::Vector3(0.f, 4.f, 0.f), "MaxHP-" + std::to_string(_price),
                          HudColor::gray, 60);
    // This must follow the lowering of the maximum, as it compares with the new limit. With a
    // maximum of 1000 and a price of 200, hp of 900 drops to 800, while hp of 700 stays.
    if (stats->hp() > stats->hpLimit()) stats->set_hp(stats->hpLimit());
    // The skill comes after the payment, so whatever it does to the hero's stats starts from the
    // reduced maximum.
    if (SkillMgr* skills = hero->mSkillMgr.get()) skills->AddSkill(_config->id, SkillSource::Devil);
    if (ESkillTip* tip = ESkillTip::Instance()) tip->Tip(WordTranslation::GetWord(_config->tip_wordId));
    if (ani) ani->SetBool("show", false);
    Invoke("Close", kCloseDelay);
}

void UIDevil::BtCannelCallback() {
    // After an accepted trade the scheduled Close hides the panel, so a late refusal has nothing
    // to do.
    if (!_taken) Close();
}

void UIDevil::Close() { gameObject().SetActive(false); }
