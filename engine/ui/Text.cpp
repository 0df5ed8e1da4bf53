/*
 * Rich text is read in one walk over the string, which tracks the open tags and hands each stretch
 * of plain characters, with the style in force, to a callback. Parse collects the stretches as
 * runs, while Strip joins their characters and ignores the style, so both agree on what counts as
 * a tag. Reading a tag only checks its form; the walk then decides whether it can apply, since a
 * closing tag needs an open one of its kind.
 */
#include "engine/ui/Text.h"

#include <cctype>
#include <utility>

#include "engine/platform/Log.h"

namespace eng {

void Text::set_fontSize(int size) {
    if (size < 1) {
        Log::Error("Text '", name(), "': font size must be at least 1, got ", size);
        return;
    }
    fontSize_ = size;
}

std::string Text::plainText() const { return supportRichText_ ? RichText::Strip(text_) : text_; }

namespace RichText {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color{1.f};
    int size = 0;
    size_t length = 0;  // characters of the tag, brackets included
};

// Reads a tag starting at text[0] == '<'; false when it is not one we understand.
bool ReadTag(std::string_view text, Tag& tag) {
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    // For "<size=20>" the '>' is at 8, so the body is "size=20" and the length 9. The body ends at
    // the first '>', whatever stands before it.
    std::string_view body = text.substr(1, end - 1);
    tag.length = end + 1;
    tag.closing = !body.empty() && body[0] == '/';
    if (tag.closing) body.remove_prefix(1);
    std::string_view name = body, value;
    const size_t eq = body.find('=');
    if (eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
    }
    if (name == "b" || name == "i") {
        // Bold and italic take no value, so "<b=1>" stays plain text.
        if (eq != std::string_view::npos) return false;
        tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
        return true;
    }
    if (name == "color") {
        tag.kind = TagKind::Color;
        if (tag.closing) return eq == std::string_view::npos;
        return ParseColor(value, tag.color);
    }
    if (name == "size") {
        tag.kind = TagKind::Size;
        if (tag.closing) return eq == std::string_view::npos;
        // At most four digits, which caps the size at 9999 and keeps the sum below from
        // overflowing.
        if (value.empty() || value.size() > 4) return false;
        int n = 0;
        for (char c : value) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + (c - '0');
        }
        if (n < 1) return false;
        tag.size = n;
        return true;
    }
    return false;
}

// Walks the text, calling emit(plain text, style) for each stretch between tags.
template <class Emit>
void Walk(std::string_view text, const Color& baseColor, int baseSize, Emit&& emit) {
    // Colour and size need the outer value back when a tag closes, so those are kept on the stacks
    // below; bold and italic only need a count. In "<b><b>x</b>y</b>" the count is still 1 at y,
    // which stays bold. As each kind is tracked apart, tags of different kinds may close in any
    // order.
    struct Style {
        Color color;
        int size;
        int bold = 0;
        int italic = 0;
    };
    std::vector<Color> colors;
    std::vector<int> sizes;
    Style st{baseColor, baseSize};
    size_t runStart = 0, i = 0;
    // Emits the characters since the last tag in the current style, so it has to run before a tag
    // changes that style. Empty stretches, as between two adjacent tags, are not emitted.
    auto flush = [&](size_t upTo) {
        if (upTo > runStart) emit(text.substr(runStart, upTo - runStart), st.color, st.size, st.bold > 0, st.italic > 0);
    };
    while (i < text.size()) {
        Tag tag{};
        if (text[i] != '<' || !ReadTag(text.substr(i), tag)) {
            // Moves on by one character without touching runStart, so a '<' that starts no tag
            // stays in the run. In "<<b>" the first '<' fails with the body "<b", and the second
            // is then read as the bold tag.
            ++i;
            continue;
        }
        bool taken = true;
        switch (tag.kind) {
            case TagKind::Color:
                // This first switch only tests whether the tag applies. It has to come before the
                // flush, or a stray closing tag would split a run, and it guards the back() and
                // pop_back() calls below against an empty stack.
                if (tag.closing && colors.empty()) taken = false;
                break;
            case TagKind::Size:
                if (tag.closing && sizes.empty()) taken = false;
                break;
            case TagKind::Bold:
                if (tag.closing && st.bold == 0) taken = false;
                break;
            case TagKind::Italic:
                if (tag.closing && st.italic == 0) taken = false;
                break;
        }
        if (!taken) {
            ++i;
            continue;
        }
        flush(i);
        switch (tag.kind) {
            case TagKind::Color:
                if (tag.closing) {
                    st.color = colors.back();
                    colors.pop_back();
                } else {
                    colors.push_back(st.color);
                    st.color = tag.color;
                }
                break;
            case TagKind::Size:
                if (tag.closing) {
                    st.size = sizes.back();
                    sizes.pop_back();
                } else {
                    sizes.push_back(st.size);
                    st.size = tag.size;
                }
                break;
            case TagKind::Bold: st.bold += tag.closing ? -1 : 1; break;
            case TagKind::Italic: st.italic += tag.closing ? -1 : 1; break;
        }
        i += tag.length;
        runStart = i;
    }
    // Emits the tail after the last tag; tags still open at the end simply hold until there.
    flush(text.size());
}

}  // namespace

bool ParseColor(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 1, so six digits give an opaque colour. "#FF8000" fills the first three
        // with 1, 128 / 255 (about 0.5) and 0.
        float ch[4] = {1.f, 1.f, 1.f, 1.f};
        for (size_t k = 0; k < hex.size() / 2; ++k) {
            const int hi = HexDigit(hex[2 * k]), lo = HexDigit(hex[2 * k + 1]);
            if (hi < 0 || lo < 0) return false;
            ch[k] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        // Written only once every digit has been read, so a failed parse leaves the caller's
        // colour as it was.
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    static const std::pair<std::string_view, Color> kNames[] = {
        {"white", {1, 1, 1, 1}},   {"black", {0, 0, 0, 1}},       {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},    {"magenta", {1, 0, 1, 1}},     {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    // The match is exact, so names count only in lower case.
    for (const auto& [n, c] : kNames)
        if (n == text) return out = c, true;
    return false;
}

std::string Strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The colour and size passed here are placeholders that the callback ignores.
    Walk(text, Color(1.f), 1, [&](std::string_view s, const Color&, int, bool, bool) { out.append(s); });
    return out;
}

void Parse(std::string_view text, const Color& baseColor, int baseSize, std::vector<RichTextRun>& out) {
    out.clear();
    Walk(text, baseColor, baseSize, [&](std::string_view s, const Color& c, int size, bool b, bool it) {
        // Copies the characters, so the runs do not depend on the source text staying alive.
        out.push_back({std::string(s), c, size, b, it});
    });
}

}  // namespace RichText
}  // namespace eng

