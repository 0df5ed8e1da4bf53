/*
 * Builds the panel from code when it wakes: a dimming backdrop, a box with a title and the rules
 * text, and a close button whose click hides the panel again.
 */
#include "online/pvp/UIPvpIntro.h"

#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "menus/PanelOrder.h"

void UIPvpIntro::Awake() {
    // Instance() gives an empty pointer until the first Awake; a later panel's Awake takes the
    // place over.
    _instance = this;
    using namespace widgets;
    eng::Transform& t = transform();
    Picture(*Fill(t, "Bg"), {0.f, 0.f, 0.f, 0.7f}, true);
    eng::GameObject* box = Rect(t, "Box", {900.f, 1100.f});
    Picture(*box, {0.12f, 0.14f, 0.22f, 1.f}, true);
    WordLabel(*Rect(box->transform(), "Title", {800.f, 90.f}, {0.f, 460.f}), kTitleWord, 50, eng::TextAnchor::MiddleCenter,
              {1.f, 0.85f, 0.3f, 1.f});
    WordLabel(*Rect(box->transform(), "Rules", {800.f, 760.f}, {0.f, 20.f}), kRulesWord, 30, eng::TextAnchor::UpperLeft);
    btClose = WordButton(box->transform(), "BtClose", {300.f, 110.f}, {0.f, -460.f}, kCloseWord);
    RaiseOverMainMenu(gameObject());
    // Wired at once: the panel may be tapped in the frame after it first shows.
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIPvpIntro::BtCloseCallback);
}
