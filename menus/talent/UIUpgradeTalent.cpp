/*
 * Builds the talent popup in code and drives it through a short cycle. Awake creates the widgets
 * and keeps pointers to them, Start hooks the tap and hides the object, and Show fills in a talent
 * and schedules the close hint. The hint's active state is the only gate for closing: ShowClose
 * switches it on, and SelfClickCallback hides the popup only while it is on. Start has to run
 * before the first Show, or it would hide a popup that has just opened.
 */
#include "menus/talent/UIUpgradeTalent.h"

#include <string>

#include "core/config/WordTranslation.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "menus/heroes/HeroWords.h"
#include "player/stats/TalentCtrl.h"

void UIUpgradeTalent::Awake() {
    _instance = this;
    // Show schedules and cancels ShowClose by this text, so the name must stay identical in all
    // three places.
    RegisterInvoke("ShowClose", &UIUpgradeTalent::ShowClose);
    using namespace widgets;
    eng::Transform& root = transform();
    Picture(gameObject(), {0.f, 0.f, 0.f, 0.75f}, true);
    eng::GameObject* box = Rect(root, "Box", {820.f, 900.f});
    Picture(*box, {0.14f, 0.16f, 0.24f, 0.98f});
    eng::Transform& b = box->transform();
    icon = Picture(*Rect(b, "Icon", {220.f, 220.f}, {0.f, 250.f}), {1.f, 1.f, 1.f, 1.f});
    title = Label(*Rect(b, "Title", {760.f, 90.f}, {0.f, 80.f}), 54);
    lv = Label(*Rect(b, "Lv", {760.f, 70.f}, {0.f, -10.f}), 42);
    propertyName = Label(*Rect(b, "PropertyName", {760.f, 60.f}, {0.f, -100.f}), 36);
    // The columns sit 400 apart and are 360 wide, which leaves a gap of 40 between before and
    // after.
    property01 = Label(*Rect(b, "Property01", {360.f, 120.f}, {-200.f, -210.f}), 32);
    property02 = Label(*Rect(b, "Property02", {360.f, 120.f}, {200.f, -210.f}), 32, eng::TextAnchor::MiddleCenter,
                       {0.4f, 1.f, 0.5f, 1.f});
    eng::GameObject* close = Rect(b, "ObjClose", {600.f, 60.f}, {0.f, -380.f});
    WordLabel(*close, hero_words::kTapToClose, 32);
    objClose = close;
}

void UIUpgradeTalent::Start() {
    UGUIEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener(this, &UIUpgradeTalent::SelfClickCallback);
    gameObject().SetActive(false);
}

void UIUpgradeTalent::Show(int p_talentId) {
    // 1.
    gameObject().SetActive(true);
    if (objClose) objClose->SetActive(false);
    // A second Show drops the pending hint and waits the full delay again: opened at 0 s and again
    // at 0.6 s, the hint comes at 1.6 s, not at 1 s.
    CancelInvoke("ShowClose");
    Invoke("ShowClose", kCloseDelay);
    // 2.
    const int level = TalentCtrl::TalentLv(p_talentId);
    if (icon) icon->set_sprite("Goods/" + TalentCtrl::TalentIcon(p_talentId));
    if (title) title->set_text(TalentCtrl::TalentName(p_talentId));
    if (lv) lv->set_text(WordTranslation::GetWord(kWordLv) + " " + std::to_string(level));
    // 3.
    if (property01) property01->set_text(TalentCtrl::TalentIntro(p_talentId, level - 1));
    if (property02) property02->set_text(TalentCtrl::TalentIntro(p_talentId, level));
}

void UIUpgradeTalent::ShowClose() {
    if (objClose) objClose->SetActive(true);
}

void UIUpgradeTalent::SelfClickCallback() {
    // Taps before the hint appears are ignored, so a stray tap cannot dismiss the result unread.
    if (objClose && objClose->activeSelf()) gameObject().SetActive(false);
}
