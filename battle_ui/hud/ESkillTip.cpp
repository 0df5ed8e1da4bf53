/*
 * Queues skill messages and shows them singly on one reused text object. Tip appends, Update
 * starts ShowTip when the text is hidden, and the text's active state serves as the busy flag
 * between them.
 */
#include "battle_ui/hud/ESkillTip.h"

#include "battle/run/GameMgr.h"
#include "core/ui/UiWidgets.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kBannerY = 380.f;  // above the canvas centre, clear of the hero
}  // namespace

eng::GameObject* ESkillTip::Build(eng::Transform& canvas) {
    eng::GameObject* go = widgets::Fill(canvas, "ESkillTip");
    go->AddComponent<ESkillTip>();
    return go;
}

void ESkillTip::Awake() {
    _instance = this;
    if (!textTip) {
        eng::GameObject* go = widgets::Rect(transform(), "textTip", {1000.f, 110.f}, {0.f, kBannerY});
        textTip = widgets::Label(*go, 44, eng::TextAnchor::MiddleCenter, {1.f, 0.9f, 0.4f, 1.f});
        go->AddComponent<eng::Outline>()->set_effectDistance({2.f, -2.f});
    }
    // Hidden from the start, so that showing() is false and the first tip can begin.
    textTip->gameObject().SetActive(false);
}

void ESkillTip::Start() { GameMgr::eventStartGame.AddListener(this, &ESkillTip::EventStartGame, true); }

void ESkillTip::Tip(const std::string& p_tip) { _tips.push_back(p_tip); }

void ESkillTip::EventStartGame() {
    _tips.clear();
    if (_routine) StopCoroutine(_routine);
    _routine = {};
    if (!textTip) return;
    // Stopping the routine does not end the tweens it started, so they are killed separately.
    eng::Tween::Kill(textTip->transform());
    textTip->gameObject().SetActive(false);
}

void ESkillTip::Update() {
    // ShowTip activates the text before its first wait, which keeps later frames from starting a
    // second routine.
    if (_tips.empty() || !textTip || showing()) return;
    _routine = StartCoroutine(ShowTip());
}

eng::Routine ESkillTip::ShowTip() {
    eng::GameObject& banner = textTip->gameObject();
    eng::Transform& t = banner.transform();
    textTip->set_text(_tips.front());
    _tips.erase(_tips.begin());
    banner.SetActive(true);

    eng::Tween::Kill(t);
    const eng::Vector3 p = t.localPosition();
    // The previous banner left the text at x -1500.
    t.set_localPosition({0.f, p.y, p.z});
    t.set_localScale(eng::Vector3(0.f));
    eng::Tween::Scale(t, 1.f, kPopSeconds);
    co_await WaitForSecondsM::seconds_2_0_0;
    eng::Tween::LocalMoveX(t, kOutX, kOutSeconds);
    // Slightly longer than the 0.5 s move, so the text is hidden only after it has slid out.
    co_await WaitForSecondsM::seconds_0_6_0;
    banner.SetActive(false);
    _routine = {};
}
