/*
 * Builds the whole panel in code when it wakes, a dimmed full-size backdrop under a box with a
 * text and a button, and ties that button to the handler that only hides the panel.
 */
#include "battle_ui/revive/UILackOfDiamondInGame.h"

#include "core/ui/UiWidgets.h"
#include "core/ui/UGUIEventListener.h"

void UILackOfDiamondInGame::Awake() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.6f}, true);
    eng::GameObject* box = Rect(transform(), "Box", {760.f, 480.f});
    Picture(*box, {0.15f, 0.15f, 0.22f, 0.97f});
    Label(*Rect(box->transform(), "Text", {700.f, 120.f}, {0.f, 80.f}), 48)->set_text(WordTranslation::GetWord(2113));
    btClose = WordButton(box->transform(), "BtClose", {320.f, 120.f}, {0.f, -120.f}, 2112, {0.35f, 0.35f, 0.4f, 1.f});
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UILackOfDiamondInGame::BtCloseCallback);
}
