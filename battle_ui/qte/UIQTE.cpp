/*
 * Runs a timing mini-game in which a marker slides along a bar and a single tap decides whether
 * the player scores. Build makes the widget tree and hands its parts to the component, OnEnable
 * resets the round, Update moves the marker, and a coroutine reshuffles the key images without
 * touching the result. A round ends by deactivating the panel, from Update once the marker is back
 * past its start or from the tap handler, so the next activation starts afresh.
 */
#include "battle_ui/qte/UIQTE.h"

#include <string>

#include "battle/pvp/SignalTower.h"
#include "battle_ui/hud/UIGame.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace {

constexpr int kKeyCount = 6;
// With the target 60 wide, its outer edges stay inside the marker's sweep: -270 - 30 = -300.
constexpr int kPointFrom = -270, kPointTo = 270;

}  // namespace

UIQTE* UIQTE::Build(eng::GameObject& panel) {
    using namespace widgets;
    eng::Transform& t = panel.transform();
    Picture(*Rect(t, "bar", {640.f, 60.f}), {0.1f, 0.1f, 0.15f, 0.85f});
    eng::GameObject* target = Rect(t, "point", {60.f, 60.f});
    Picture(*target, {0.3f, 0.9f, 0.4f, 0.9f});
    // The marker's own unit is kMarkerScale local units: its size is given in own units.
    eng::GameObject* marker = Rect(t, "fg", {12.f / kMarkerScale, 90.f / kMarkerScale});
    marker->transform().set_localScale(eng::Vector3(kMarkerScale, kMarkerScale, 1.f));
    Picture(*marker, {1.f, 1.f, 1.f, 1.f});
    eng::GameObject* keyRow = Rect(t, "keys", {600.f, 80.f}, {0.f, 100.f});
    for (int i = 0; i < kKeyCount; ++i)
        Picture(*Rect(keyRow->transform(), "key" + std::to_string(i), {70.f, 70.f},
                      {-250.f + 100.f * static_cast<float>(i), 0.f}),
                {1.f, 0.85f, 0.3f, 1.f});
    eng::GameObject* tap = Fill(t, "btClick");
    Picture(*tap, {0.f, 0.f, 0.f, 0.f}, true);
    auto* qte = panel.AddComponent<UIQTE>();
    qte->point = target;
    qte->fg = marker;
    qte->keys = keyRow;
    qte->btClick = tap;
    return qte;
}

void UIQTE::Awake() {
    if (btClick) UGUIEventListener::Get(*btClick)->onPointerClickNoParameter.AddListener(this, &UIQTE::BtClickCallback);
}

void UIQTE::OnEnable() {
    _dir = Dir::Right;
    if (fg) {
        fg->transform().set_localPosition(eng::Vector3(static_cast<float>(_minX), 0.f, 0.f));
        fg->transform().set_localRotation(eng::Quat::identity);
    }
    if (point)
        point->transform().set_localPosition(eng::Vector3(static_cast<float>(eng::Random::Range(kPointFrom, kPointTo)), 0.f, 0.f));
    StartCoroutine(KeyRoutine());
}

eng::Routine UIQTE::KeyRoutine() {
    for (;;) {
        co_await eng::WaitForSeconds(kKeySeconds);
        if (!keys) co_return;
        eng::Transform& row = keys->transform();
        const int count = row.childCount();
        // An empty row must not reach Index, which would have nothing to draw from; the wait at
        // the top of the loop still yields, so this does not spin.
        if (count == 0) continue;
        for (int i = 0; i < count; ++i) row.GetChild(i)->gameObject().SetActive(false);
        for (int i = 0; i < kShownKeys; ++i) row.GetChild(eng::Random::Index(count))->gameObject().SetActive(true);
    }
}

void UIQTE::Update() {
    if (!fg) return;
    eng::Transform& m = fg->transform();
    const float sign = _dir == Dir::Right ? 1.f : -1.f;
    // Along the marker's own axes, in its own (scaled) units.
    const eng::Vector3 step(sign * _speed * eng::Time::deltaTime(), 0.f, 0.f);
    // At 60 frames a second a step is 8 / 60 = 0.133 own units, which the scale of 100 turns into
    // 13.3 local units.
    m.set_localPosition(m.localPosition() + m.localRotation() * (m.localScale() * step));
    const float x = m.localPosition().x;
    // The lower test is strict because the marker starts exactly at _minX: a first frame with no
    // elapsed time must not hide the panel.
    if (x >= static_cast<float>(_maxX)) _dir = Dir::Left;
    else if (x < static_cast<float>(_minX)) gameObject().SetActive(false);
}

void UIQTE::BtClickCallback() {
    if (fg && point) {
        // OnEnable puts both at y 0, so this is the gap in x: marker 100 and target 125 give 25, a
        // hit; target 140 gives 40, a miss.
        const eng::Vector3 d = fg->transform().localPosition() - point->transform().localPosition();
        if (eng::Vec3::Magnitude(d) <= kHitDistance) {
            if (SignalTower* tower = SignalTower::Instance()) tower->QTEScoreAdd();
            if (UIGame* hud = UIGame::Instance()) hud->ShowObjScore_Pvp();
        }
    }
    gameObject().SetActive(false);
}
