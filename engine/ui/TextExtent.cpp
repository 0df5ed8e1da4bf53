/*
 * Text size is estimated by a single pass over the UTF-8 string, measuring a word at a time and
 * starting a new line when the next word would not fit. Widths come from per-character advances at
 * size 1, scaled by the font size, and the height is the number of lines times that size. The
 * label version feeds its stripped text, font size and rect width into the same pass.
 */
#include "engine/ui/TextExtent.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

// DejaVu Sans advances of ' ' to '~' in font units, and its line height (ascent 1901 plus
// descent 483) in the same units.
constexpr std::array<uint16_t, 95> kAsciiAdvance = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,  1303, 1303, 1303,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087, 2048, 1401, 1405, 1430, 1577, 1294,
    1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612, 1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403,
    1251, 1403, 799,  690,  799,  1716, 1024, 1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186,
    569,  1995, 1298, 1253, 1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,
};
constexpr float kLineHeightUnits = 2384.f;

bool BreaksAnywhere(unsigned cp) { return cp >= 0x2E80; }

// Decodes one UTF-8 character and moves i past it; i must be inside the string. The bytes C3 A9
// give 3 from the first and 0x29 from the second, so 3 * 64 + 41 = 233. A sequence cut short ends
// at the first byte that does not continue it, so i never passes the end.
unsigned NextChar(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    unsigned cp = b & (0x3Fu >> extra);
    while (extra-- > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

}  // namespace

float CharAdvance(unsigned cp) {
    // 'A' is entry 33 with 1401 units, so its advance is 1401 / 2384, about 0.59 of the font size.
    if (cp >= 0x20 && cp <= 0x7E) return static_cast<float>(kAsciiAdvance[cp - 0x20]) / kLineHeightUnits;
    return BreaksAnywhere(cp) ? 1.f : 0.6f;
}

Vector2 EstimateTextSize(std::string_view s, float size, float wrapWidth) {
    if (s.empty()) return Vector2(0.f);
    // x runs on through spaces; inked is where the line's last word ends (trailing spaces take
    // no room).
    float widest = 0.f, x = 0.f, inked = 0.f;
    int lines = 1;
    bool wrapped = false;
    const auto newLine = [&](bool byWrap) {
        widest = std::max(widest, inked);
        x = inked = 0.f;
        ++lines;
        wrapped = byWrap;
    };
    size_t i = 0;
    while (i < s.size()) {
        const unsigned cp = NextChar(s, i);
        if (cp == '\n') {
            newLine(false);
            continue;
        }
        if (cp == ' ') {
            if (!(x == 0.f && wrapped)) x += CharAdvance(cp) * size;
            continue;
        }
        // A word: up to the next space, line break or character that may break anywhere.
        float w = CharAdvance(cp) * size;
        if (!BreaksAnywhere(cp))
            while (i < s.size()) {
                // Reads ahead on a copy of the index, so the character that ends the word is left
                // for the outer loop.
                size_t j = i;
                const unsigned next = NextChar(s, j);
                if (next == ' ' || next == '\n' || BreaksAnywhere(next)) break;
                w += CharAdvance(next) * size;
                i = j;
            }
        // The test on x keeps an overlong word at the start of a line from leaving an empty line
        // above it, and the half unit absorbs rounding. At size 10 and wrap width 25, two
        // full-width characters take 20; a third would reach 30 and wraps, giving 20 by 20.
        if (x > 0.f && wrapWidth > 0.f && x + w > wrapWidth + 0.5f) newLine(true);
        x += w;
        inked = x;
    }
    widest = std::max(widest, inked);
    return {widest, static_cast<float>(lines) * size};
}

Vector2 EstimateTextSize(const Text& text) {
    const RectTransform* rect = text.gameObject().GetComponent<RectTransform>();
    const float wrap = rect ? rect->rect().width : 0.f;
    // Size tags are stripped with the others, so all the text is measured at the label's own font
    // size.
    return EstimateTextSize(text.plainText(), static_cast<float>(text.fontSize()), wrap);
}

}  // namespace eng
