#include "core/config/FormatDetection.h"

#include <string>

#include "core/config/UnicodeTables.h"
#include "engine/codec/Text.h"

namespace {

bool IsNameHead(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Length of the run of word characters starting at i.
size_t WordRun(const std::u32string& s, size_t i) {
    size_t n = 0;
    while (i + n < s.size() && IsWordChar(s[i + n])) ++n;
    return n;
}

}  // namespace

bool FormatDetection::IsEmail(std::string_view text) {
    const auto decoded = eng::Utf8ToCodepoints(text);
    if (!decoded) return false;
    const std::u32string& s = *decoded;

    // None of ".", "@" or a blank is a word character, so every part of the pattern ends at a
    // fixed place and one left-to-right pass decides the match.
    size_t begin = 0, end = s.size();
    while (begin < end && IsSpaceChar(s[begin])) ++begin;
    while (end > begin && IsSpaceChar(s[end - 1])) --end;
    size_t i = begin;

    // Name: [A-Za-z0-9_-]+ then (\.\w+)*
    const size_t head = i;
    while (i < end && IsNameHead(s[i])) ++i;
    if (i == head) return false;
    while (i < end && s[i] == '.') {
        const size_t n = WordRun(s, i + 1);
        if (n == 0 || i + 1 + n > end) return false;
        i += 1 + n;
    }
    if (i >= end || s[i] != '@') return false;
    ++i;

    // Domain: (\w+\.)+ then \w{2,5}, which must reach the end.
    int groups = 0;
    for (;;) {
        const size_t n = WordRun(s, i);
        if (n == 0 || i + n > end) return false;
        i += n;
        if (i == end) return groups > 0 && n >= 2 && n <= 5;
        if (s[i] != '.') return false;
        ++i;
        ++groups;
    }
}
