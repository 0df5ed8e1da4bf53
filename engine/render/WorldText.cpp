/*
 * Projects each text's position to the screen, measures how tall a line is there, and lays the
 * string out around that point with ImGui. Nothing is drawn when no font is available.
 */
#include "engine/render/WorldText.h"

#include <cfloat>
#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/TextMesh.h"

namespace eng {
namespace {

ImU32 ToColor(const Vector4& c) {
    // Rounds to the nearest step, so 0.5 becomes 128; clamping first keeps a channel from spilling
    // into its neighbours.
    const auto ch = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

}  // namespace

void DrawWorldTexts(const Engine& engine, const Camera& camera, ImDrawList& list, const UiFonts& fonts,
                    int drawableHeight) {
    ImFont* font = fonts.font();
    if (!font) return;
    const float height = static_cast<float>(drawableHeight);
    const Vector3 up = camera.transform().up();
    for (const auto& owned : engine.objects()) {
        const GameObject& go = *owned;
        if (!go.activeInHierarchy() || go.destroying()) continue;
        const TextMesh* mesh = go.GetComponent<TextMesh>();
        if (!mesh || !mesh->isActiveAndEnabled() || mesh->text.empty()) continue;
        const Vector3 at = go.transform().position();
        const Vector3 s = camera.WorldToScreenPoint(at);
        if (!(s.z > 0.f)) continue;
        // Stepping along the camera's up, not the world's, keeps the measured height from
        // shrinking when the view tilts.
        const Vector3 top = camera.WorldToScreenPoint(at + up * mesh->lineHeight);
        const float size = std::hypot(top.x - s.x, top.y - s.y);
        if (!(size >= 2.f)) continue;
        const char* begin = mesh->text.c_str();
        const char* end = begin + mesh->text.size();
        const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.f, begin, end);
        // Screen points count y upwards and ImGui downwards, hence the flip. With height 1080, s.y
        // 1000 and a text 40 high, the top lands at 60 when centred, 40 for LowerCenter and 80 for
        // UpperCenter.
        float y = height - s.y - extent.y / 2.f;
        if (mesh->anchor == TextAnchor3D::LowerCenter) y = height - s.y - extent.y;
        if (mesh->anchor == TextAnchor3D::UpperCenter) y = height - s.y;
        const ImVec2 pos(s.x - extent.x / 2.f, y);
        const float shadow = std::max(1.f, size / 16.f);
        // Added before the text so that it lies underneath.
        list.AddText(font, size, ImVec2(pos.x + shadow, pos.y + shadow), IM_COL32(0, 0, 0, 200), begin, end);
        list.AddText(font, size, pos, ToColor(mesh->color), begin, end);
    }
}

}  // namespace eng
