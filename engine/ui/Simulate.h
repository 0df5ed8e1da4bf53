#pragma once
// Pointer gestures for tests and the test harness. They feed Input and step the engine, so they
// are called between frames (never from inside one); each reports what it could not do.
#include <string_view>

#include "engine/scene/Math.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

// The screen point under the centre of the widget's rect; false when it has no rect or is
// under no canvas.
bool ScreenPointOf(const GameObject& widget, Vector2& screenPoint);

// Presses in one frame and releases in the next at a screen point. Returns the topmost raycast
// target the press hit (null for none, or while UI input is switched off).
GameObject* ClickAt(const Vector2& screenPoint);

// Clicks the centre of the widget. True when the press hit the widget or something inside it;
// a hidden widget, or one covered by another, is reported and false.
bool Click(GameObject& widget);
// The same for an object found by its path of names: "Canvas/Panel_UIMain/Bt_Start", the first
// name being an active object's, the rest its children's.
bool Click(std::string_view path);
GameObject* FindByPath(std::string_view path);

// Presses at `from`, moves in `moveFrames` even steps (one per frame) to `to`, then releases.
void Drag(const Vector2& from, const Vector2& to, int moveFrames = 8);

}  // namespace eng::ui
