/*
 * Lays out the shared dialog and hands its two buttons back without listeners, so each calling
 * panel attaches its own actions.
 */
#include "online/pvp/PvpDialog.h"

#include "core/ui/UiWidgets.h"

namespace pvp_dialog {

Buttons Build(eng::Transform& panel, int titleWord, int textWord, const std::string& confirmName, int confirmWord,
              int closeWord) {
    using namespace widgets;
    // The shade is created before the box, so the box and its buttons lie above it and still
    // receive their taps.
    Picture(*Fill(panel, "Shade"), {0.f, 0.f, 0.f, 0.6f}, true);
    eng::GameObject* box = Rect(panel, "Box", {860.f, 620.f});
    Picture(*box, {0.12f, 0.14f, 0.22f, 1.f}, true);
    eng::Transform& b = box->transform();
    WordLabel(*Rect(b, "Title", {800.f, 90.f}, {0.f, 230.f}), titleWord, 50, eng::TextAnchor::MiddleCenter,
              {1.f, 0.85f, 0.3f, 1.f});
    WordLabel(*Rect(b, "Text", {780.f, 220.f}, {0.f, 40.f}), textWord, 34);
    Buttons buttons;
    buttons.close = WordButton(b, "BtClose", {320.f, 120.f}, {-200.f, -210.f}, closeWord, {0.4f, 0.42f, 0.5f, 1.f});
    // The caller names the confirm button's object; the close button is BtClose in each dialog.
    buttons.confirm = WordButton(b, confirmName, {320.f, 120.f}, {200.f, -210.f}, confirmWord, {0.85f, 0.55f, 0.1f, 1.f});
    return buttons;
}

}  // namespace pvp_dialog
