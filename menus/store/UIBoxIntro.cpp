/*
 * Builds a dimmed full-screen panel in Awake, with a title, three text blocks and a close button,
 * and binds the button in Start. Each activation raises the panel over the main menu again.
 */
#include "menus/store/UIBoxIntro.h"

#include <string>

#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "menus/PanelOrder.h"

namespace {
constexpr int kWordTitle = 2716, kWordGold = 2717, kWordObsidian = 2718, kWordSkin = 2719, kWordClose = 2712;
}  // namespace

void UIBoxIntro::Awake() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.7f}, true);
    eng::GameObject* box = Rect(transform(), "Box", {900.f, 1100.f});
    Picture(*box, {0.14f, 0.16f, 0.24f, 0.98f});
    eng::Transform& b = box->transform();
    WordLabel(*Rect(b, "Title", {800.f, 90.f}, {0.f, 470.f}), kWordTitle, 56);
    const int words[] = {kWordGold, kWordObsidian, kWordSkin};
    // The blocks are 220 high and 250 apart, at y 270, 20 and -230, which leaves a gap of 30
    // between them.
    for (int i = 0; i < 3; ++i)
        WordLabel(*Rect(b, "Text" + std::to_string(i), {800.f, 220.f}, {0.f, 270.f - 250.f * static_cast<float>(i)}),
                  words[i], 34, eng::TextAnchor::UpperLeft);
    btClose = WordButton(b, "btClose", {300.f, 100.f}, {0.f, -460.f}, kWordClose, {0.35f, 0.35f, 0.4f, 1.f});
}

void UIBoxIntro::Start() {
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIBoxIntro::BtCloseCallback);
}

void UIBoxIntro::OnEnable() { RaiseOverMainMenu(gameObject()); }
