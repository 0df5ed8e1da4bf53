/*
 * Runs an enemy's overhead bar. Refresh moves the front fill at once, while LateUpdate lets the
 * trailing fill catch up and keeps the bar over its target, both through OverheadBar. Start takes
 * the canvas rectangle and camera from UIMgr; without the rectangle the bar is parked. The
 * headshot mark runs separately, as a coroutine that ends by starting a fade.
 */
#include "battle/bars/HPBar.h"

#include <cmath>
#include <string>

#include "battle/bars/OverheadBar.h"
#include "core/ui/UIMgr.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

eng::Transform* HPBar::target() const { return _target ? &_target->transform() : nullptr; }

void HPBar::Start() {
    _maxX = eng::Screen::width() / 2;
    _maxY = eng::Screen::height() / 2;
    if (headshot) headshot->gameObject().SetActive(false);
    if (UIMgr* ui = UIMgr::Instance()) {
        _canvasRectTransform = ui->canvasRectTransform;
        _canvasCamera = ui->canvasCamera;
    }
}

void HPBar::Show(eng::Transform* t, float height, float ratio) {
    gameObject().SetActive(true);
    _target = t ? &t->gameObject() : nullptr;
    _height = height;
    // A ratio that is not a number gives a full trail, while Refresh leaves the front fill as it
    // was.
    if (bar_down) bar_down->set_fillAmount(std::isnan(ratio) ? 1.f : ratio);
    Refresh(ratio, 0);
}

void HPBar::Refresh(float p_ratio, int p_hp) {
    if (std::isnan(p_ratio)) return;
    _targetRatio = p_ratio;
    if (bar_up) bar_up->set_fillAmount(p_ratio);
    if (textHp) textHp->set_text(std::to_string(p_hp));
}

void HPBar::LateUpdate() {
    OverheadBar::Place(transform(), target(), _height, _canvasRectTransform.get(), _canvasCamera.get());
    if (target()) OverheadBar::Trail(bar_down.get(), _targetRatio);
}

void HPBar::HeadShot() {
    if (!headshot || !gameObject().activeInHierarchy()) return;
    StartCoroutine(HeadShotRoutine());
}

eng::Routine HPBar::HeadShotRoutine() {
    headshot->gameObject().SetActive(true);
    // The last fade left the mark active with alpha 0, so it has to be made opaque again before it
    // shakes.
    AlphaValueChange(1.f);
    eng::Tween::ShakeScale(headshot->transform(), eng::Vector3(2.f, 2.f, 2.f), 0.4f);
    co_await eng::WaitForSeconds(0.7f);
    eng::Tween::Value(1.f, 0.f, 0.5f, [this](float a) { AlphaValueChange(a); }).SetTarget(*this);
}

void HPBar::AlphaValueChange(float alpha) {
    if (!headshot || !headshot->gameObject().activeInHierarchy()) return;
    eng::Color c = headshot->color();
    c.a = alpha;
    headshot->set_color(c);
}

void HPBar::Hide() { gameObject().SetActive(false); }

void HPBar::ClearBar() {
    if (barObj) barObj->SetActive(false);
}
