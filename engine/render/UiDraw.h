#pragma once
// Draws the UI canvases into an ImGui draw list: every canvas tree in draw order, each element
// before its children and siblings in order, so later ones cover earlier ones. Images are
// rectangles of their colour (grey material in grey, fills cut to their amount, a sprite's name
// written small inside it since no picture is loaded), texts are laid out in their rect with
// their size, colour, alignment, outline and rich-text tags, and RectMask2D clips its children.
// The buffers are kept between frames.
#include <vector>

#include <imgui.h>

#include "engine/scene/Math.h"
#include "engine/ui/Text.h"

namespace eng {

class Canvas;
class Image;
class Text;
class Transform;
class UiFonts;
struct Affine2;

class UiDrawer {
public:
    // Screen points (origin bottom-left) become draw-list pixels (origin top-left) of a
    // drawable `drawableHeight` pixels high.
    void Draw(ImDrawList& list, const UiFonts& fonts, int drawableHeight);

private:
    struct Piece {
        const char* begin;
        const char* end;
        float x;
        float width;
        float size;
        ImU32 color;
        bool bold;
        int line;
    };
    struct Line {
        float width = 0.f;
        float height = 0.f;
    };

    void DrawTree(Transform& t, const Canvas& canvas);
    void DrawImage(const Image& image, const Affine2& toCanvas, const Canvas& canvas);
    void DrawText(const Text& text, const Affine2& toCanvas, const Canvas& canvas);
    void LayoutText(float wrapWidth);
    ImVec2 ToPixel(const Canvas& canvas, const Affine2& toCanvas, const Vector2& local) const;

    ImDrawList* list_ = nullptr;
    ImFont* font_ = nullptr;
    float height_ = 0.f;
    std::vector<RichTextRun> runs_;
    std::vector<float> runSizes_;
    std::vector<ImU32> runColors_;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
    std::vector<Vector2> polygon_;
};

}  // namespace eng
