/*
 * Draws the capture progress as two overlapping fills, of which SetColor shows one. SignalTower
 * drives it through Instance: Show ties it to the tower, Refresh and SetTip update it, and
 * LateUpdate moves it over the target. Showing it again after Hide is left to the caller, which
 * activates the object.
 */
#include "battle/pvp/TowerBar.h"

#include "battle/bars/OverheadBar.h"
#include "battle/run/GameMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/hero/PersonController.h"

namespace {

eng::Image* BarFill(eng::Transform& parent, const char* name, eng::Color colour) {
    eng::Image* image = widgets::Picture(*widgets::Fill(parent, name), colour);
    image->set_type(eng::ImageType::Filled);
    image->set_fillMethod(eng::FillMethod::Horizontal);
    image->set_fillOrigin(0);
    image->set_fillAmount(1.f);
    return image;
}

}  // namespace

TowerBar* TowerBar::Build(eng::Transform& parent) {
    using namespace widgets;
    eng::GameObject* root = Rect(parent, "TowerBar", {220.f, 60.f});
    // Starts parked, so it is not seen in the middle of the canvas before LateUpdate first places
    // it.
    root->transform().set_localPosition(eng::Vector3(0.f, OverheadBar::kParkY, 0.f));
    auto* bar = root->AddComponent<TowerBar>();
    eng::GameObject* body = Rect(root->transform(), "barObj", {200.f, 20.f}, {0.f, 10.f});
    Picture(*body, {0.1f, 0.1f, 0.12f, 0.8f});
    bar->barObj = body;
    bar->bar_blue = BarFill(body->transform(), "bar_blue", {0.3f, 0.6f, 1.f, 1.f});
    bar->bar_red = BarFill(body->transform(), "bar_red", {1.f, 0.35f, 0.3f, 1.f});
    bar->textTip = Label(*Rect(root->transform(), "textTip", {300.f, 30.f}, {0.f, -16.f}), 24);
    return bar;
}

eng::Transform* TowerBar::target() const { return _target ? &_target->transform() : nullptr; }

void TowerBar::Start() {
    _instance = this;
    if (UIMgr* ui = UIMgr::Instance()) {
        _canvasRectTransform = ui->canvasRectTransform;
        _canvasCamera = ui->canvasCamera;
    }
    Hide();
}

// Placed late in the frame, after the Update calls, so the bar follows where its target stands
// now.
void TowerBar::LateUpdate() {
    eng::Transform* t = target();
    if (t) OverheadBar::Place(transform(), t, _height, _canvasRectTransform.get(), _canvasCamera.get());
    else OverheadBar::Park(transform());
}

void TowerBar::Show(eng::Transform* p_target, float p_height, float p_ratio) {
    _target = p_target ? &p_target->gameObject() : nullptr;
    _height = p_height;
    Refresh(p_ratio);
}

void TowerBar::Refresh(float p_ratio) {
    // Both fills get the ratio, the hidden one too, so SetColor can swap them without another
    // Refresh.
    if (bar_blue) bar_blue->set_fillAmount(p_ratio);
    if (bar_red) bar_red->set_fillAmount(p_ratio);
}

void TowerBar::SetColor(int p_id) {
    PersonController* hero = GameMgr::PlayerHero();
    // Without a hero the comparison fails and the red fill is shown.
    const bool self = hero && hero->gameObject().GetInstanceID() == p_id;
    if (bar_blue) bar_blue->gameObject().SetActive(self);
    if (bar_red) bar_red->gameObject().SetActive(!self);
}

void TowerBar::SetTip(const std::string& p_text) {
    if (textTip) textTip->set_text(p_text);
}

void TowerBar::Hide() { gameObject().SetActive(false); }

void TowerBar::ClearBar() {
    // The tip is a sibling of barObj, not a child, and stays as it is.
    if (barObj) barObj->SetActive(false);
}
