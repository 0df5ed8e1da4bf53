#pragma once
// How much room a label's text takes as the window draws it, estimated without the font
// loaded. A font size is the height of the font's line (ascent to descent), as the window's font
// takes it; advances are those of the window's UI font (DejaVu Sans) for ASCII, a full size for
// characters of scripts written without spaces and 0.6 of it for the rest. Lines wrap at spaces
// (anywhere in those scripts) within the wrap width and are one font size tall; a single word
// wider than the wrap width stays on its line, wider than the box.
#include <string_view>

#include "engine/scene/Math.h"

namespace eng {

class Text;

// The advance of one character at font size 1.
float CharAdvance(unsigned codePoint);
// The width and height of `plain` (no rich-text tags) at that size, wrapped at `wrapWidth`
// (0 for no wrapping).
Vector2 EstimateTextSize(std::string_view plain, float fontSize, float wrapWidth);
// The same for a label in its own rect: its shown characters at its size, wrapped at its width.
Vector2 EstimateTextSize(const Text& text);

}  // namespace eng
