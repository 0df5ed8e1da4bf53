#pragma once
// A canvas at the default reference resolution on the default screen, so canvas point (x, y)
// is screen point (x + 540, y + 960), and small builders for widget trees.
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Simulate.h"
#include "support/UiBuilders.h"

namespace test {

// Records the pointer events an object receives, as "name.event".
inline std::vector<std::string>& EventLog() {
    static std::vector<std::string> log;
    return log;
}

class UiTest : public EngineTest {
protected:
    UiTest() {
        canvasObject = eng::CreateUIObject("Canvas", nullptr);
        canvas = canvasObject->AddComponent<eng::Canvas>();
        EventLog().clear();
    }

    // The engine goes first, so callbacks run by its teardown still find the fixture's members.
    void TearDown() override { engine.reset(); }

    static eng::Vector2 ToScreen(const eng::Vector2& canvasPoint) { return canvasPoint + eng::Vector2(540.f, 960.f); }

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

    void Press(eng::Vector2 canvasPoint) {
        eng::Input::SetPointer(ToScreen(canvasPoint), true);
        Step();
    }
    void MoveTo(eng::Vector2 canvasPoint) {
        eng::Input::SetPointer(ToScreen(canvasPoint), true);
        Step();
    }
    void Release(eng::Vector2 canvasPoint) {
        eng::Input::SetPointer(ToScreen(canvasPoint), false);
        Step();
    }
    void Hover(eng::Vector2 canvasPoint) {
        eng::Input::SetPointer(ToScreen(canvasPoint), false);
        Step();
    }
    // A drag whose content follows by exactly `delta`: the first 20 units of the gesture begin
    // the drag (past the threshold), then it moves by `delta` and lifts.
    void Swipe(eng::Vector2 from, eng::Vector2 delta) {
        const eng::Vector2 start = from + (delta == eng::Vector2(0.f) ? eng::Vector2(0.f) : glm::normalize(delta) * 20.f);
        Press(from);
        MoveTo(start);
        MoveTo(start + delta);
        Release(start + delta);
    }

    eng::GameObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
};

struct PointerRecorder : eng::Component,
                         eng::IPointerDownHandler,
                         eng::IPointerUpHandler,
                         eng::IPointerClickHandler,
                         eng::IPointerEnterHandler,
                         eng::IPointerExitHandler {
    void Note(const char* what) { EventLog().push_back(gameObject().name() + "." + what); }
    void OnPointerDown(eng::PointerEventData&) override { Note("down"); }
    void OnPointerUp(eng::PointerEventData&) override { Note("up"); }
    void OnPointerClick(eng::PointerEventData&) override { Note("click"); }
    void OnPointerEnter(eng::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(eng::PointerEventData&) override { Note("exit"); }
};

}  // namespace test
