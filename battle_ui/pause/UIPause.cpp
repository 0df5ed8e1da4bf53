/*
 * Freezes the game while the panel is enabled and lists the hero's skills in a fixed grid of
 * slots. The widgets are made once, in Awake, while OnEnable refreshes the slots and the sound
 * toggle at each opening. Time is stopped in OnEnable and released in OnDisable, so the buttons
 * never touch the time scale themselves: continue just deactivates the object, and Home hands over
 * to Global.
 */
#include "battle_ui/pause/UIPause.h"

#include <algorithm>
#include <string>

#include "battle/run/GameMgr.h"
#include "core/ui/UiWidgets.h"
#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "engine/time/Time.h"
#include "player/hero/PersonController.h"
#include "player/skills/SkillMgr.h"

namespace {
constexpr int kColumns = 7;
constexpr float kSlotSize = 110.f;
constexpr float kSlotGap = 16.f;
constexpr int kTitleWord = 2131, kHomeWord = 2132, kContinueWord = 2133, kSoundWord = 2134;
}  // namespace

void UIPause::Awake() {
    // The tree is built only when btHome isn't linked yet. The listeners below are added in either
    // case and need the buttons and the toggle to exist.
    if (!btHome) Build();
    UGUIEventListener::Get(*btHome)->onPointerClickNoParameter.AddListener(this, &UIPause::BtHomeCallback);
    UGUIEventListener::Get(*btContinue)->onPointerClickNoParameter.AddListener(this, &UIPause::BtContinueCallback);
    btSound->onValueChanged.AddListener(this, &UIPause::BtSouncCallback);
    if (AudioMgr* audio = AudioMgr::Instance()) btSound->SetIsOnWithoutNotify(audio->AudioSwitch() == 1);
}

void UIPause::Build() {
    using namespace widgets;
    eng::GameObject* shade = Fill(transform(), "Shade");
    Picture(*shade, {0.f, 0.f, 0.f, 0.6f}, true);  // catches taps meant for the battle
    eng::GameObject* box = Rect(transform(), "Box", {960.f, 1200.f});
    Picture(*box, {0.12f, 0.14f, 0.2f, 0.95f});
    WordLabel(*Rect(box->transform(), "Title", {900.f, 100.f}, {0.f, 520.f}), kTitleWord, 64);

    eng::GameObject* area = Rect(box->transform(), "Skills", {900.f, 560.f}, {0.f, 130.f});
    // Seven slots and six gaps: 7 x 110 + 6 x 16 = 866, which fits the 900 wide area. Changing the
    // columns, slot size or gap must keep this sum within it.
    const float width = kColumns * kSlotSize + (kColumns - 1) * kSlotGap;
    for (size_t i = 0; i < kSlotCount; ++i) {
        const int col = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        // Positions are slot centres measured from the middle of the area. Slot 0 sits at x = -433
        // + 55 = -378 and slot 6 at 378; slot 7 starts the second row at y = 220 - 126 = 94. The
        // 28 slots fill four rows, the last at y = -158.
        const eng::Vector2 pos{-width / 2.f + kSlotSize / 2.f + col * (kSlotSize + kSlotGap),
                               220.f - row * (kSlotSize + kSlotGap)};
        eng::GameObject* slot = Rect(area->transform(), "Slot" + std::to_string(i), {kSlotSize, kSlotSize}, pos);
        Picture(*slot, {0.25f, 0.28f, 0.36f, 1.f});
        eng::GameObject* icon = Rect(slot->transform(), "Icon", {kSlotSize - 12.f, kSlotSize - 12.f});
        skills[i] = Picture(*icon, {1.f, 1.f, 1.f, 1.f});
    }

    eng::GameObject* sound = Rect(box->transform(), "btSound", {360.f, 110.f}, {0.f, -250.f});
    Picture(*sound, {0.3f, 0.32f, 0.4f, 1.f}, true);
    WordLabel(*Rect(sound->transform(), "Label", {260.f, 100.f}, {-45.f, 0.f}), kSoundWord, 34);
    eng::GameObject* checkBox = Rect(sound->transform(), "CheckBox", {70.f, 70.f}, {130.f, 0.f});
    Picture(*checkBox, {0.12f, 0.12f, 0.16f, 1.f});
    eng::GameObject* check = Rect(checkBox->transform(), "Checkmark", {54.f, 54.f});
    btSound = sound->AddComponent<eng::Toggle>();
    eng::Image* mark = Picture(*check, {0.95f, 0.35f, 0.3f, 1.f});
    mark->set_enabled(btSound->isOn());  // the toggle shows its mark from its next change on
    btSound->graphic = mark;

    eng::GameObject* home = Rect(box->transform(), "btHome", {380.f, 130.f}, {-220.f, -450.f});
    Picture(*home, {0.85f, 0.45f, 0.2f, 1.f}, true);
    WordLabel(*Fill(home->transform(), "Label"), kHomeWord, 48);
    btHome = home;

    eng::GameObject* resume = Rect(box->transform(), "btContinue", {380.f, 130.f}, {220.f, -450.f});
    Picture(*resume, {0.25f, 0.7f, 0.35f, 1.f}, true);
    WordLabel(*Fill(resume->transform(), "Label"), kContinueWord, 48);
    btContinue = resume;
}

void UIPause::OnEnable() {
    eng::Time::set_timeScale(0.f);
    // The slots keep their state from the last opening, so all are hidden first; otherwise a run
    // with fewer skills would still show old icons. This also leaves the grid empty when there is
    // no hero.
    for (const auto& image : skills)
        if (image) image->transform().parent()->gameObject().SetActive(false);

    GameMgr* game = GameMgr::Instance();
    PersonController* hero = game ? game->player1_controller.get() : nullptr;
    SkillMgr* skillMgr = hero ? hero->mSkillMgr.get() : nullptr;
    if (skillMgr) {
        // Keeps the index within the slot array: 3 skills fill slots 0 to 2, while 30 would show
        // only the first 28.
        const size_t shown = std::min(skillMgr->getSkill.size(), kSlotCount);
        for (size_t i = 0; i < shown; ++i) {
            if (!skills[i]) continue;
            skills[i]->transform().parent()->gameObject().SetActive(true);
            skills[i]->set_sprite(SkillMgr::GetSprite(skillMgr->getSkill[i]));
        }
    }
    if (btSound)
        if (AudioMgr* audio = AudioMgr::Instance()) btSound->SetIsOnWithoutNotify(audio->AudioSwitch() == 1);
}

// Tied to disabling and not to a button, so play resumes however the panel gets hidden. The scale
// is set to 1, not to the value it had before the pause.
void UIPause::OnDisable() { eng::Time::set_timeScale(1.f); }

void UIPause::BtContinueCallback() { gameObject().SetActive(false); }

void UIPause::BtHomeCallback() {
    // The panel isn't hidden here, so time stays stopped until something disables it.
    if (Global* global = Global::Instance()) global->ReturnMain();
}

void UIPause::BtSouncCallback(bool p_value) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->set_AudioSwitch(p_value ? 1 : 0);
}
