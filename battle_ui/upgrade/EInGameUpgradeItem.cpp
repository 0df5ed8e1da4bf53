/*
 * Spins two skill icons through one window and turns a tap on the stopped reel into a skill for
 * the hero. set_roll(true) resets the reel, Update moves the icons and ends the spin itself, and
 * BtItemCallback then accepts one tap and plans Close by name. Update writes _currentSkillConfig
 * and Close reads it, so the skill granted is the one last named in the window. BuildTree has to
 * run before the first spin, because it fills in the icons' transforms, images and animators.
 */
#include "battle_ui/upgrade/EInGameUpgradeItem.h"

#include <string>

#include "battle/run/GameMgr.h"
#include "core/ui/UiWidgets.h"
#include "battle_ui/hud/ESkillTip.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/ui/BlackCurtain.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/tween/Tween.h"
#include "engine/time/Time.h"
#include "player/hero/PersonController.h"
#include "player/skills/SkillMgr.h"

namespace {

SkillMgr* HeroSkills() {
    PersonController* hero = GameMgr::PlayerHero();
    return hero ? hero->mSkillMgr.get() : nullptr;
}

}  // namespace

// A null config is kept and means no skill: the sprite is cleared here, Update blanks the name and
// Close grants nothing.
void EInGameUpgradeItem::ElementDat::Random() {
    SkillMgr* skills = HeroSkills();
    const int id = skills ? skills->RandomSkill_Upgrade() : SkillMgr::kNoSkill;
    config = ConfigLoadMgr::skillConfigMgr.GetData(id);
    if (icon) icon->set_sprite(config ? SkillMgr::GetSprite(config->id) : std::string());
}

// The name has to match the one BtItemCallback passes to Invoke and CancelInvoke.
void EInGameUpgradeItem::Awake() { RegisterInvoke("Close", &EInGameUpgradeItem::Close); }

void EInGameUpgradeItem::BuildTree() {
    using namespace widgets;
    // The window: icons scroll through a masked strip; the reel itself takes the tap.
    Picture(gameObject(), {0.15f, 0.17f, 0.25f, 0.95f}, true);
    UGUIEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener(this, &EInGameUpgradeItem::BtItemCallback);
    // The mask is 240 high and an icon 200, so with both centred an icon is fully clipped beyond
    // 120 + 100 = 220. The jump from -248 to 248 and the change of sprite stay out of sight.
    eng::GameObject* strip = Rect(transform(), "Strip", {240.f, 240.f}, {0.f, 60.f});
    strip->AddComponent<eng::RectMask2D>();
    for (size_t i = 0; i < elements.size(); ++i) {
        eng::GameObject* icon = Rect(strip->transform(), "Icon" + std::to_string(i), {200.f, 200.f});
        ElementDat& e = elements[i];
        e.transform = &eng::RectTransform::Of(*icon);
        e.icon = Picture(*icon, {1.f, 1.f, 1.f, 1.f});
        e.ani = icon->AddComponent<eng::Animator>();
        BlackCurtain::SetUpAnimator(*e.ani);
    }
    eng::GameObject* name = Rect(transform(), "Name", {300.f, 80.f}, {0.f, -140.f});
    textName = Label(*name, 40);
}

void EInGameUpgradeItem::OnEnable() {
    _banClick = false;
    transform().set_localScale({1.f, 1.f, 1.f});
}

void EInGameUpgradeItem::set_roll(bool value) {
    _roll = value;
    if (!value) return;
    // A grow tween still running would overwrite the scale set next.
    eng::Tween::Kill(transform());
    transform().set_localScale({1.f, 1.f, 1.f});
    for (ElementDat& e : elements) {
        if (e.ani) e.ani->SetBool("show", true);
        e.Random();
    }
    _rollIndex = 0;
    _speed = kSpinSpeed;
    if (elements[0].transform) elements[0].transform->set_anchoredPosition({0.f, kTop});
    if (elements[1].transform) elements[1].transform->set_anchoredPosition({0.f, 0.f});
}

void EInGameUpgradeItem::Update() {
    if (!_roll) return;
    // 15 x 50 gives 750 canvas units a second. A wrap comes about every 248 units, so six need
    // about 1488, or 2 s.
    const float step = _speed * eng::Time::unscaledDeltaTime() * kCanvasPerUnit;
    for (ElementDat& e : elements) {
        if (!e.transform) continue;
        eng::Vector2 pos = e.transform->anchoredPosition();
        pos.y -= step;
        e.transform->set_anchoredPosition(pos);
        if (pos.y < kWindowTop && pos.y >= 0.f && e.config != _currentSkillConfig) {
            _currentSkillConfig = e.config;
            if (textName)
                textName->set_text(_currentSkillConfig ? WordTranslation::GetWord(_currentSkillConfig->name_wordId)
                                                       : std::string());
        }
        if (pos.y < kWrapBelow) {
            e.transform->set_anchoredPosition({0.f, kTop});
            e.Random();
            // Icon 1 starts in the centre and wraps first, then the two take turns, so the sixth
            // wrap is icon 0's. Icon 1 is then close to the centre and already named, and the
            // final placing barely moves it. The test is for equality, so rollCount must be at
            // least 1.
            if (++_rollIndex == rollCount) {
                set_roll(false);
                if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("SkillSelect02");
                if (elements[0].transform) elements[0].transform->set_anchoredPosition({0.f, kTop});
                if (elements[1].transform) elements[1].transform->set_anchoredPosition({0.f, 0.f});
                return;
            }
        }
    }
}

void EInGameUpgradeItem::BtItemCallback() {
    if (_roll || _banClick) return;
    _banClick = true;
    // Play runs again from the tap, about 0.51 s before Close grants the skill.
    eng::Time::set_timeScale(1.f);
    for (auto& other : otherSkills)
        if (other) other->SetActive(false);
    eng::Tween::Scale(transform(), kTakeScale, kTakeSeconds);
    for (ElementDat& e : elements)
        if (e.ani) e.ani->SetBool("show", false);
    CancelInvoke("Close");
    // The 0.51 s delay outlasts the 0.5 s tween, so the reel finishes growing before the panel is
    // hidden.
    Invoke("Close", kCloseDelay);
    eventSelectSkill.SendEvent();
}

// The hero is looked up again here. Without one no skill is added, but the tip still goes out and
// the pick still closes.
void EInGameUpgradeItem::Close() {
    if (_currentSkillConfig) {
        if (SkillMgr* skills = HeroSkills()) skills->AddSkill(_currentSkillConfig->id, SkillSource::Upgrade);
        if (ESkillTip* tip = ESkillTip::Instance()) tip->Tip(WordTranslation::GetWord(_currentSkillConfig->tip_wordId));
    }
    if (UIMgr* ui = UIMgr::Instance())
        if (ui->ui.panel_uiingameupgrade) ui->ui.panel_uiingameupgrade->SetActive(false);
}
