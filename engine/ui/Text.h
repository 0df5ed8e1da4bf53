#pragma once
// A label. Rich-text tags stay in the string as the game writes them; RichText reads them for
// drawing and strips them for measuring.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string s) { text_ = std::move(s); }
    int fontSize() const { return fontSize_; }
    // Sizes below 1 are refused with an error.
    void set_fontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return supportRichText_; }
    void set_supportRichText(bool on) { supportRichText_ = on; }
    // The characters that show: tags removed when rich text is on.
    std::string plainText() const;

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
};

// An outline around the Text (or Image) on the same object; switched on and off with set_enabled.
class Outline : public UIBehaviour {
public:
    const Color& effectColor() const { return effectColor_; }
    void set_effectColor(const Color& c) { effectColor_ = c; }
    const Vector2& effectDistance() const { return effectDistance_; }
    void set_effectDistance(const Vector2& d) { effectDistance_ = d; }

private:
    Color effectColor_{0.f, 0.f, 0.f, 0.5f};
    Vector2 effectDistance_{1.f, -1.f};
};

// A run of text with one style.
struct RichTextRun {
    std::string text;
    Color color;
    int size = 0;
    bool bold = false;
    bool italic = false;
};

// Tags understood: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (white, black, red, green,
// blue, yellow, cyan, magenta, grey, gray), <size=N>, <b>, <i>, and their closing tags. A tag that
// is not well formed, or a closing tag with nothing open, is plain text.
namespace RichText {
std::string Strip(std::string_view text);
// Splits the text into runs, starting from the given colour and size.
void Parse(std::string_view text, const Color& baseColor, int baseSize, std::vector<RichTextRun>& out);
// "#RRGGBB", "#RRGGBBAA" or a colour name.
bool ParseColor(std::string_view text, Color& out);
}  // namespace RichText

}  // namespace eng
