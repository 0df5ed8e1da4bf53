#pragma once
// UTF-8 helpers, strict culture-invariant number parsing, shortest float text, the "{0}" word
// formatter and query-component percent coding.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include <string_view>
#include <type_traits>

#include "engine/codec/Result.h"

namespace eng {

// ---- UTF-8 / UTF-16 / code points ----
// Decoding is strict: overlong forms, surrogates, values above U+10FFFF, stray continuation bytes
// and cut sequences are errors (the error names the byte offset).
Result<std::u16string> Utf8ToUtf16(std::string_view utf8);
Result<std::u32string> Utf8ToCodepoints(std::string_view utf8);
// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
// Surrogates and values above U+10FFFF become U+FFFD.
std::string CodepointsToUtf8(std::u32string_view codepoints);
bool IsValidUtf8(std::string_view bytes);
// Text length as the game counts it: UTF-16 code units. Each ill-formed byte run counts as one
// replacement character, as a lenient decoder would show it.
size_t Utf16Length(std::string_view utf8);
// Any byte >= 128, i.e. any character outside ASCII.
bool HasNonAscii(std::string_view bytes);

// ---- Strict number parsing ----
// [ws] [+|-] digits [ws]; ws is space, tab, CR, LF, VT, FF. Overflow is an error.
// The pieces between separators, empty ones kept: "a;" gives "a" and "", "" gives one "".
std::vector<std::string> Split(std::string_view text, char sep);

Result<int> ParseInt(std::string_view text);
Result<int64_t> ParseInt64(std::string_view text);
// [ws] [+|-] (digits [. [digits]] | . digits) [(e|E) [+|-] digits] [ws], or NaN, [+|-]Infinity
// (exact case). '.' is the only decimal point whatever the locale. Overflow is an error; a value too
// small for the type becomes a signed zero.
Result<float> ParseFloat(std::string_view text);
Result<double> ParseDouble(std::string_view text);

// Shortest text that reads back to the same value: "1.5", "0.1", "3", "1e+21"; NaN, Infinity,
// -Infinity for the special values (so ParseFloat reads them back).
std::string FormatFloat(float value);
std::string FormatDouble(double value);

// ---- Word formatting ----
// One argument of Format: holds the text of a number inline, or a view of a string. Lives only
// for the duration of the Format call.
class FormatArg {
public:
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
                 !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
    FormatArg(T value) {  // NOLINT: implicit on purpose
        if constexpr (std::is_signed_v<T>) SetInt(static_cast<int64_t>(value));
        else SetUInt(static_cast<uint64_t>(value));
    }
    FormatArg(float value);               // NOLINT
    FormatArg(double value);              // NOLINT
    FormatArg(const char* text);          // NOLINT
    FormatArg(const std::string& text);   // NOLINT
    FormatArg(std::string_view text);     // NOLINT
    FormatArg(bool) = delete;             // would silently print as a number
    FormatArg(char) = delete;

    FormatArg(const FormatArg&) = delete;
    FormatArg& operator=(const FormatArg&) = delete;

    std::string_view text() const { return inline_ ? std::string_view(buf_, len_) : std::string_view(ptr_, len_); }

private:
    void SetInt(int64_t v);
    void SetUInt(uint64_t v);
    const char* ptr_ = nullptr;
    size_t len_ = 0;
    bool inline_ = false;
    char buf_[32];
};

std::string FormatArgs(std::string_view pattern, const FormatArg* args, size_t count);

// Fills "{0}", "{1}", ... with the arguments' text. "{{" and "}}" are literal braces; a
// placeholder whose index has no argument, or that is not a plain index, is copied as is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(pattern, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(pattern, list, sizeof...(Args));
    }
}

// ---- Percent coding of a query component ----
// A-Z a-z 0-9 - _ . ~ stay; every other byte becomes %XX (upper-case hex).
std::string PercentEncode(std::string_view utf8);
// %XX (either case) gives the byte, '+' gives a space; a '%' not followed by two hex digits is an
// error.
Result<std::string> PercentDecode(std::string_view text);

}  // namespace eng
