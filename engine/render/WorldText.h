#pragma once
// Draws the shown 3D texts (TextMesh) into an ImGui draw list: each at the screen point where
// the camera sees its object's position, as high in pixels as its world line height appears
// there, with a dark shadow so it reads on any ground. Texts behind the camera are left out.
#include <imgui.h>

namespace eng {

class Camera;
class Engine;
class UiFonts;

void DrawWorldTexts(const Engine& engine, const Camera& camera, ImDrawList& list, const UiFonts& fonts,
                    int drawableHeight);

}  // namespace eng
