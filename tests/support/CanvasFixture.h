#pragma once
// A harness-booted engine with one canvas at the default reference resolution on the default
// screen, so canvas point (x, y) is screen point (x + 540, y + 960), and small builders.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"
#include "support/UiBuilders.h"

namespace app_test {

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        eng::EventSystem::current();
        canvasObject = eng::CreateUIObject("Canvas", nullptr);
        canvasObject->AddComponent<eng::Canvas>();
    }

    static eng::Vector2 ToScreen(const eng::Vector2& p) { return p + eng::Vector2(540.f, 960.f); }

    // A centred rect of `size` at canvas-space offset `pos` from its parent's centre (the canvas by default).
    eng::GameObject* Rect(const std::string& name, eng::GameObject* parent, eng::Vector2 size,
                          eng::Vector2 pos = {0.f, 0.f}) {
        return test::UiRect(parent ? *parent : *canvasObject, name, size, pos);
    }
    // The same with an Image, so it catches the pointer.
    eng::GameObject* Panel(const std::string& name, eng::GameObject* parent, eng::Vector2 size,
                           eng::Vector2 pos = {0.f, 0.f}) {
        return test::UiPanel(parent ? *parent : *canvasObject, name, size, pos);
    }

    void Pointer(eng::Vector2 canvasPoint, bool down) {
        eng::Input::SetPointer(ToScreen(canvasPoint), down);
        h.Step();
    }
    // Presses at `from`, moves by `delta` in `frames` even steps and lifts.
    void Swipe(eng::Vector2 from, eng::Vector2 delta, int frames = 8) {
        Pointer(from, true);
        for (int i = 1; i <= frames; ++i) Pointer(from + delta * (static_cast<float>(i) / frames), true);
        Pointer(from + delta, false);
    }

    test::Harness h;
    eng::GameObject* canvasObject = nullptr;
};

}  // namespace app_test
