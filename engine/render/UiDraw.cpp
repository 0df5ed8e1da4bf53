/*
 * Draws the UI by walking each root canvas's tree depth first and adding shapes and text to an
 * ImGui draw list. Draw sets the list, font and drawable height that the other methods rely on, so
 * it has to be the entry point. Rects pass through the object's canvas matrix and the canvas's
 * scaling into pixels, with y flipped to point down. Text is split into runs, laid out into pieces
 * and lines, and then drawn; the pieces point into the strings of the runs, so the runs must stay
 * untouched until drawing ends.
 */
#include "engine/render/UiDraw.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string_view>

#include "engine/render/Fonts.h"
#include "engine/render/UiGeometry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

ImU32 ToColor(const Vector4& c) {
    const auto ch = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

float Luminance(const Vector4& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Decodes one UTF-8 character; malformed bytes count as one character each.
unsigned NextChar(const char*& p, const char* end) {
    // The first byte is read unchecked, so p must be before end. At least one byte is consumed
    // each time, which keeps the callers' loops moving.
    const auto b = static_cast<unsigned char>(*p++);
    if (b < 0x80) return b;
    // The lead byte tells how many bytes follow. E2 82 AC has two: E2 leaves 2, then 2 * 64 + 2 =
    // 130, then 130 * 64 + 44 = 8364, the euro sign. A byte that is no continuation ends the
    // character early and is left for the next call.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    unsigned cp = b & (0x3Fu >> extra);
    while (extra-- > 0 && p < end && (static_cast<unsigned char>(*p) & 0xC0) == 0x80)
        cp = (cp << 6) | (static_cast<unsigned char>(*p++) & 0x3F);
    return cp;
}

// Scripts written without spaces may wrap between any two characters.
bool BreaksAnywhere(unsigned cp) { return cp >= 0x2E80; }

// Upright bounds of the points added. It starts inside out, so the first point sets both corners.
struct PixelBox {
    ImVec2 min{FLT_MAX, FLT_MAX};
    ImVec2 max{-FLT_MAX, -FLT_MAX};
    void Add(const ImVec2& p) {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
    }
};

}  // namespace

// Screen points have y up from the bottom and ImGui has y down from the top: in a drawable 1920
// high, y 100 becomes 1820.
ImVec2 UiDrawer::ToPixel(const Canvas& canvas, const Affine2& toCanvas, const Vector2& local) const {
    const Vector2 s = canvas.CanvasToScreenPoint(toCanvas.Apply(local));
    return {s.x, height_ - s.y};
}

void UiDrawer::Draw(ImDrawList& list, const UiFonts& fonts, int drawableHeight) {
    list_ = &list;
    font_ = fonts.font();
    height_ = static_cast<float>(drawableHeight);
    for (Canvas* canvas : Canvas::allCanvases()) {
        if (!canvas->isRootCanvas()) continue;  // drawn inside its outer canvas's tree
        DrawTree(canvas->transform(), *canvas);
    }
}

// An object's own graphics come before its children, so children appear on top. An inactive object
// hides its whole subtree, but one without a canvas matrix only skips its own graphics and still
// has its children visited.
void UiDrawer::DrawTree(Transform& t, const Canvas& canvas) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    bool clipped = false;
    if (auto* rt = go.GetComponent<RectTransform>()) {
        Affine2 m;
        if (rt->GetCanvasMatrix(m)) {
            for (const auto& c : go.components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* image = dynamic_cast<const Image*>(c.get())) {
                    DrawImage(*image, m, canvas);
                } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
                    DrawText(*text, m, canvas);
                } else if (dynamic_cast<const RectMask2D*>(c.get()) && !clipped) {
                    // ImGui clips to upright rectangles only, so a rotated mask clips to the
                    // bounds of its four corners.
                    const Rect r = rt->rect();
                    PixelBox box;
                    for (const Vector2 p : {r.min(), r.max(), Vector2(r.x, r.yMax()), Vector2(r.xMax(), r.y)})
                        box.Add(ToPixel(canvas, m, p));
                    // The last argument intersects with the clip already in force, so a nested
                    // mask can only narrow it. Just the first mask on an object pushes, which
                    // matches the single pop below.
                    list_->PushClipRect(box.min, box.max, true);
                    clipped = true;
                }
            }
        }
    }
    // Nothing changes the tree while it is drawn.
    for (int i = 0; i < t.childCount(); ++i) DrawTree(*t.GetChild(i), canvas);
    // Popped after the children, so that the mask covers them too.
    if (clipped) list_->PopClipRect();
}

void UiDrawer::DrawImage(const Image& image, const Affine2& m, const Canvas& canvas) {
    Vector4 color = image.color();
    if (image.material() == UIMaterial::Gray) {
        const float l = Luminance(color);
        color = {l, l, l, color.a};
    }
    if (color.a <= 0.f) return;  // an invisible tap area
    const Rect r = image.rectTransform().rect();
    // Written as a negation so that NaN sizes are rejected as well.
    if (!(r.width > 0.f) || !(r.height > 0.f)) return;
    const auto unitToPixel = [&](const Vector2& u) {
        return ToPixel(canvas, m, {r.x + u.x * r.width, r.y + u.y * r.height});
    };
    // The corners run around the edge from the lower left, as the quad calls need. Each is
    // transformed by itself, so a rotated image keeps its shape.
    const std::array<ImVec2, 4> quad{unitToPixel({0.f, 0.f}), unitToPixel({1.f, 0.f}), unitToPixel({1.f, 1.f}),
                                     unitToPixel({0.f, 1.f})};

    const auto* outline = image.GetComponent<Outline>();
    if (outline && outline->isActiveAndEnabled()) {
        // The outline is four copies shifted diagonally and drawn first, so the image covers their
        // middle and leaves a border. A distance of 3 at a canvas scale of 2 shifts them by 6
        // pixels.
        const Vector2 d = outline->effectDistance() * canvas.scaleFactor();
        const ImU32 oc = ToColor(outline->effectColor());
        for (const Vector2 s : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, 1), Vector2(-1, -1)}) {
            const ImVec2 o(d.x * s.x, -d.y * s.y);
            list_->AddQuadFilled({quad[0].x + o.x, quad[0].y + o.y}, {quad[1].x + o.x, quad[1].y + o.y},
                                 {quad[2].x + o.x, quad[2].y + o.y}, {quad[3].x + o.x, quad[3].y + o.y}, oc);
        }
    }

    const ImU32 col = ToColor(color);
    if (image.type() == ImageType::Filled) {
        // The polygon comes in unit coordinates of the rect and is drawn as a fan from its first
        // point: five points give triangles 0-1-2, 0-2-3 and 0-3-4. Fewer than three points draw
        // nothing.
        FillPolygon(image.fillMethod(), image.fillOrigin(), image.fillClockwise(), image.fillAmount(), polygon_);
        for (size_t i = 1; i + 1 < polygon_.size(); ++i)
            list_->AddTriangleFilled(unitToPixel(polygon_[0]), unitToPixel(polygon_[i]), unitToPixel(polygon_[i + 1]),
                                     col);
    } else {
        list_->AddQuadFilled(quad[0], quad[1], quad[2], quad[3], col);
    }

    if (image.sprite().empty()) return;
    // No pictures are loaded: a thin edge keeps neighbouring sprites apart and the sprite's
    // name says what would be there, unless a text inside the image already says it.
    const bool dark = Luminance(color) > 0.55f;
    // The flag describes the ink, not the image: pure green has luminance 0.587, above 0.55, and
    // gets black ink, while pure red with 0.299 gets white. Ink fades with the image's alpha.
    const ImU32 ink = dark ? IM_COL32(0, 0, 0, static_cast<int>(170 * color.a))
                           : IM_COL32(255, 255, 255, static_cast<int>(200 * color.a));
    list_->AddQuad(quad[0], quad[1], quad[2], quad[3], ink, 1.f);
    PixelBox box;
    for (const ImVec2& p : quad) box.Add(p);
    const float w = box.max.x - box.min.x, h = box.max.y - box.min.y;
    const std::string& path = image.sprite();
    // Only the part after the last slash is shown, so "ui/icons/coin" is labelled "coin".
    const size_t slash = path.find_last_of('/');
    const std::string_view label = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    // The label takes 40% of the height up to 12 pixels: a box 20 high gives 8, while one 17 high
    // gives 6.8, which is under 7 and gets no label.
    const float size = std::min(12.f, h * 0.4f);
    if (size < 7.f || w < 16.f || label.empty() || !font_) return;
    for (const Transform* child : image.transform().children())
        if (child->gameObject().GetComponentInChildren<Text>()) return;
    const ImVec2 ext = font_->CalcTextSizeA(size, FLT_MAX, 0.f, label.data(), label.data() + label.size());
    // A name too long to centre starts 2 pixels from the left edge instead, and the clip below
    // cuts off its right end.
    const ImVec2 pos(std::round(box.min.x + std::max(2.f, (w - ext.x) * 0.5f)), std::round(box.min.y + (h - ext.y) * 0.5f));
    list_->PushClipRect(box.min, box.max, true);
    list_->AddText(font_, size, pos, ink, label.data(), label.data() + label.size());
    list_->PopClipRect();
}

// Fills lines_ and pieces_ from runs_, runSizes_ and runColors_, which must match index by index.
// It is a greedy wrap in pixels: text is taken as words, single spaces and characters that may
// break anywhere, and a unit that does not fit starts a new line. A width of 0 or less turns
// wrapping off.
void UiDrawer::LayoutText(float wrapWidth) {
    pieces_.clear();
    lines_.clear();
    lines_.push_back({});
    float x = 0.f;
    bool wrapped = false;  // the current line began at a wrap, not at a line break
    const auto newLine = [&](bool byWrap) {
        // Spaces at the end of a line take no room.
        while (!pieces_.empty() && pieces_.back().line == static_cast<int>(lines_.size()) - 1 &&
               pieces_.back().end - pieces_.back().begin == 1 && *pieces_.back().begin == ' ') {
            lines_.back().width -= pieces_.back().width;
            pieces_.pop_back();
        }
        lines_.push_back({});
        x = 0.f;
        wrapped = byWrap;
    };
    for (size_t r = 0; r < runs_.size(); ++r) {
        const std::string& s = runs_[r].text;
        const float size = runSizes_[r];
        const char* p = s.data();
        const char* end = s.data() + s.size();
        while (p < end) {
            const char* unitBegin = p;
            const unsigned cp = NextChar(p, end);
            if (cp == '\n') {
                // A line break gives its line the height of its run, so an empty line still takes
                // up room.
                lines_.back().height = std::max(lines_.back().height, size);
                newLine(false);
                continue;
            }
            if (cp != ' ' && !BreaksAnywhere(cp)) {
                // A word: up to the next space, line break or character that may break anywhere.
                while (p < end) {
                    // q looks one character ahead, and p follows only if that character belongs to
                    // the word, so the one that ends it is left for the next round.
                    const char* q = p;
                    const unsigned next = NextChar(q, end);
                    if (next == ' ' || next == '\n' || BreaksAnywhere(next)) break;
                    p = q;
                }
            }
            const bool space = cp == ' ';
            // After a real line break leading spaces stay, as an indent.
            if (space && x == 0.f && wrapped) continue;  // no space at the start of a wrapped line
            const float w = font_->CalcTextSizeA(size, FLT_MAX, 0.f, unitBegin, p).x;
            // With a width of 100 and x at 70, a word of 31 wraps but one of 30.4 fits, thanks to
            // the half pixel of slack. Requiring x above 0 leaves a word wider than the box on a
            // line of its own instead of adding empty lines before it. Spaces never cause a wrap;
            // newLine trims them.
            if (!space && x > 0.f && wrapWidth > 0.f && x + w > wrapWidth + 0.5f) newLine(true);
            // Fetched only now, because newLine may move the elements of lines_ and remove pieces.
            Line& line = lines_.back();
            const int li = static_cast<int>(lines_.size()) - 1;
            Piece* last = pieces_.empty() ? nullptr : &pieces_.back();
            // Joins neighbouring units of one run, such as a row of characters that may break
            // anywhere, into one piece: three of width 20 become one of 60. Spaces stay separate
            // because newLine finds them as pieces of one character.
            if (last && last->line == li && last->end == unitBegin && last->size == size && !space &&
                !(last->end - last->begin == 1 && *last->begin == ' ')) {
                last->end = p;
                last->width += w;
            } else {
                pieces_.push_back({unitBegin, p, x, w, size, runColors_[r], runs_[r].bold, li});
            }
            x += w;
            line.width = x;
            line.height = std::max(line.height, size);
        }
    }
    // Closes the last line to trim its spaces, then drops the empty line this adds.
    newLine(false);
    lines_.pop_back();
}

void UiDrawer::DrawText(const Text& text, const Affine2& m, const Canvas& canvas) {
    if (text.text().empty() || !font_) return;
    const Vector4 base = text.color();
    if (text.supportRichText()) {
        RichText::Parse(text.text(), base, text.fontSize(), runs_);
    } else {
        runs_.clear();
        runs_.push_back({text.text(), base, text.fontSize(), false, false});
    }
    // Pixels per unit of the text's own space.
    const float scale = canvas.scaleFactor() * std::sqrt(std::fabs(m.ax.x * m.ay.y - m.ax.y * m.ay.x));
    // The scale is the root of the matrix's area factor, so stretching by 2 and 8 gives 4, and a
    // pure rotation changes nothing. A matrix flattened to zero area draws no text.
    if (!(scale > 0.f)) return;
    runSizes_.clear();
    runColors_.clear();
    float firstSize = 0.f;
    for (const RichTextRun& run : runs_) {
        runSizes_.push_back(std::max(1.f, static_cast<float>(run.size) * scale));
        runColors_.push_back(ToColor(run.color));
        if (firstSize == 0.f) firstSize = runSizes_.back();
    }
    // Markup can parse to no runs even when the string is not empty.
    if (runs_.empty()) return;

    const Rect r = text.rectTransform().rect();
    PixelBox box;
    for (const Vector2 p : {r.min(), r.max(), Vector2(r.x, r.yMax()), Vector2(r.xMax(), r.y)})
        box.Add(ToPixel(canvas, m, p));
    const float boxW = box.max.x - box.min.x, boxH = box.max.y - box.min.y;
    // Wrapping uses pixels because the run sizes are already scaled. The box is the upright bounds
    // of the rect, and the glyphs are drawn upright even if the rect is rotated.
    LayoutText(boxW);

    float blockH = 0.f;
    for (const Line& l : lines_) blockH += l.height;
    // This relies on the anchors counting row by row from the upper left, three to a row: 4 gives
    // column 1 and row 1, the centre.
    const int a = static_cast<int>(text.alignment());
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // A block of 60 in a box of 120 starts 30 down when centred. A block taller than the box gets
    // a negative offset and sticks out evenly at both ends.
    float y = box.min.y + (row == 0 ? 0.f : row == 1 ? (boxH - blockH) * 0.5f : boxH - blockH);

    const Outline* outline = text.GetComponent<Outline>();
    const bool outlined = outline && outline->isActiveAndEnabled() && outline->effectColor().a > 0.f;
    ImVec2 od(0.f, 0.f);
    ImU32 oc = 0;
    if (outlined) {
        const Vector2 d = outline->effectDistance() * scale;
        // At least one pixel each way, so the outline does not vanish at small scales.
        od = {std::max(1.f, std::fabs(d.x)), std::max(1.f, std::fabs(d.y))};
        const Color ec = outline->effectColor();
        // Multiplying by the text's alpha makes the outline fade together with the text.
        oc = ToColor({ec.r, ec.g, ec.b, ec.a * base.a});
    }

    // Carries on from line to line, which works because LayoutText stores the pieces in line
    // order.
    size_t p = 0;
    for (size_t li = 0; li < lines_.size(); ++li) {
        const Line& line = lines_[li];
        const float x0 = box.min.x + (column == 0 ? 0.f : column == 1 ? (boxW - line.width) * 0.5f : boxW - line.width);
        for (; p < pieces_.size() && pieces_[p].line == static_cast<int>(li); ++p) {
            const Piece& piece = pieces_[p];
            // Pieces of a smaller size sit on the line's baseline.
            const ImVec2 pos(std::round(x0 + piece.x), std::round(y + (line.height - piece.size) * 0.8f));
            if (outlined)
                for (const ImVec2 s : {ImVec2(1, 1), ImVec2(1, -1), ImVec2(-1, 1), ImVec2(-1, -1)})
                    list_->AddText(font_, piece.size, {pos.x + s.x * od.x, pos.y + s.y * od.y}, oc, piece.begin,
                                   piece.end);
            list_->AddText(font_, piece.size, pos, piece.color, piece.begin, piece.end);
            // Bold is a second copy shifted right by 1/24 of the size, at least one pixel: size 48
            // shifts by 2.
            if (piece.bold)
                list_->AddText(font_, piece.size, {pos.x + std::max(1.f, piece.size / 24.f), pos.y}, piece.color,
                               piece.begin, piece.end);
        }
        y += line.height;
    }
}

}  // namespace eng
