/*
 * Converts text between UTF-8, UTF-16 and code points, parses and prints numbers, fills
 * placeholder patterns, and does percent coding and splitting. The UTF-8 readers all step through
 * their input with DecodeOne, and the writers all emit through AppendUtf8, so the rules for
 * ill-formed text sit in those two. The numeric functions are thin wrappers over templates for
 * integers and floats. No state is kept between calls; parsers and strict decoders report bad
 * input through Result.
 */
#include "engine/codec/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace eng {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The start of the offending text, quoted, for error messages.
std::string Quote(std::string_view text) {
    constexpr size_t kMax = 64;
    std::string q = "\"";
    q.append(text.substr(0, kMax));
    if (text.size() > kMax) q += "...";
    q += '"';
    return q;
}

// When ok is false, cp is U+FFFD and len still says how far to move on. As len is never 0, loops
// that advance by it always end.
struct Decoded {
    char32_t cp;
    size_t len;  // bytes consumed, at least 1
    bool ok;
};

// Decodes the sequence at s[i] following the well-formed byte table of Unicode (chapter 3). An
// ill-formed sequence consumes its maximal valid prefix (at least one byte), which is what one
// replacement character stands for.
Decoded DecodeOne(std::string_view s, size_t i) {
    // Needs i < s.size(). The bytes E2 82 AC show the path: the lead gives need 2 and cp 2, the
    // next byte makes cp 0x82, and the last makes it 0x20AC.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1, true};
    size_t need;
    char32_t cp;
    // The narrowed bounds concern only the second byte; the loop resets them to the full range
    // after it.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;       // overlong
        else if (b0 == 0xED) hi = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;       // overlong
        else if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        // Continuation bytes, C0 and C1 (which could only start overlong forms) and F5 upward
        // cannot start a sequence.
        return {kReplacement, 1, false};
    }
    for (size_t k = 1; k <= need; ++k) {
        // Input that ends in mid-sequence consumes what is there: E2 82 at the end gives a length
        // of 2.
        if (i + k >= s.size()) return {kReplacement, k, false};
        const auto b = static_cast<unsigned char>(s[i + k]);
        // The offending byte is not consumed, so it gets decoded on its own next: E2 41 gives one
        // error of length 1, then 'A'.
        if (b < lo || b > hi) return {kReplacement, k, false};
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, need + 1, true};
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form, so substituting first keeps the
    // output well formed for whatever cp comes in.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The offset is where the bad sequence starts, which may lie before the byte that broke it.
std::string BadUtf8(size_t offset) { return "invalid UTF-8 at byte " + std::to_string(offset); }

// Fixed ASCII tests that do not depend on the locale and, unlike std::isspace, are defined for
// negative char values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

template <class T>
Result<T> ParseIntegral(std::string_view text) {
    // The magnitude is built in the unsigned type and the sign applied last, because the minimum's
    // magnitude does not fit in T.
    std::string_view s = Trim(text);
    bool neg = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return Result<T>::Fail("not an integer: " + Quote(text));
    using U = std::make_unsigned_t<T>;
    // For int this is 2147483648 with a minus sign and 2147483647 without.
    const U limit = neg ? static_cast<U>(std::numeric_limits<T>::max()) + 1 : static_cast<U>(std::numeric_limits<T>::max());
    U v = 0;
    bool overflow = false;
    for (char c : s) {
        if (!IsDigit(c)) return Result<T>::Fail("not an integer: " + Quote(text));
        const U d = static_cast<U>(c - '0');
        // Tests v * 10 + d > limit without computing it. With limit 2147483647 and v 214748364, a
        // 7 passes (2147483640 / 10 = 214748364) and an 8 overflows (2147483639 / 10 = 214748363).
        if (v > (limit - d) / 10) overflow = true;  // keep scanning: "99999999999x" is not a number at all
        else v = static_cast<U>(v * 10 + d);
    }
    if (overflow) return Result<T>::Fail("integer out of range: " + Quote(text));
    // Modular conversion (well defined since C++20) maps 2^(N-1) to the minimum.
    return neg ? static_cast<T>(static_cast<U>(0) - v) : static_cast<T>(v);
}

template <class T>
Result<T> ParseFloating(std::string_view text) {
    // The syntax is checked by hand before from_chars, which would also take spellings such as
    // "inf" or "nan". The positions found on the way serve again when the value is out of range.
    const std::string_view s = Trim(text);
    const size_t n = s.size();
    size_t i = 0;
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    if (s.substr(i) == "Infinity") return neg ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    // Compared with the sign still in place, so "+NaN" and "-NaN" are refused.
    if (s == "NaN") return std::numeric_limits<T>::quiet_NaN();

    const auto fail = [&] { return Result<T>::Fail("not a number: " + Quote(text)); };
    const size_t intStart = i;
    while (i < n && IsDigit(s[i])) ++i;
    const size_t intEnd = i;
    size_t fracStart = i, fracEnd = i;
    if (i < n && s[i] == '.') {
        fracStart = ++i;
        while (i < n && IsDigit(s[i])) ++i;
        fracEnd = i;
    }
    // A digit on one side of the point is enough: "5." and ".5" go on, "." fails.
    if (intEnd == intStart && fracEnd == fracStart) return fail();
    int64_t exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNeg = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) {
            expNeg = s[i] == '-';
            ++i;
        }
        // An exponent mark needs at least one digit, so "1e" and "1e+" fail.
        if (i == n || !IsDigit(s[i])) return fail();
        for (; i < n && IsDigit(s[i]); ++i) {
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[i] - '0');  // saturates; far past any range
        }
        if (expNeg) exponent = -exponent;
    }
    if (i != n) return fail();

    // from_chars takes '-' but not '+'.
    const char* first = s.data() + (s.front() == '+' ? 1 : 0);
    const char* last = s.data() + n;
    T value{};
    const auto r = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars gives the same code for too large and too small and leaves value unset, so the
    // text itself has to tell them apart.
    if (r.ec == std::errc::result_out_of_range) {
        // Decimal magnitude of the value: it lies in [10^(mag-1), 10^mag). At or above 1 the value
        // overflowed; below 1 it underflowed to zero.
        size_t firstNonZero = intStart;
        while (firstNonZero < intEnd && s[firstNonZero] == '0') ++firstNonZero;
        int64_t mag;
        if (firstNonZero < intEnd) {
            // "1e400" has one integer digit, so mag is 1 + 400 = 401 and the number is refused.
            mag = static_cast<int64_t>(intEnd - firstNonZero) + exponent;
        } else {
            size_t z = fracStart;
            while (z < fracEnd && s[z] == '0') ++z;
            // "0.001e-400" has two zeros after the point, so mag is -400 - 2 = -402 and the result
            // is zero.
            mag = exponent - static_cast<int64_t>(z - fracStart);
        }
        if (mag > 0) return Result<T>::Fail("number out of range: " + Quote(text));
        // The sign survives underflow, giving -0 for a negative text.
        return neg ? -T(0) : T(0);
    }
    if (r.ec != std::errc() || r.ptr != last) return fail();
    return value;
}

template <class T>
size_t WriteFloating(char* buf, size_t cap, T value) {
    // Returns the length and writes no terminator. The caller must provide enough room, as running
    // out is not reported. The special names are the ones ParseFloating accepts, so they read
    // back.
    std::string_view special;
    if (std::isnan(value)) special = "NaN";
    else if (std::isinf(value)) special = value < 0 ? "-Infinity" : "Infinity";
    if (!special.empty()) {
        special.copy(buf, cap);
        return special.size();
    }
    // Without a format argument, to_chars writes the shortest text that reads back as the same T.
    const auto r = std::to_chars(buf, buf + cap, value);
    return static_cast<size_t>(r.ptr - buf);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// ---- UTF-8 ----

Result<std::u16string> Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // The byte count is always enough: sequences of one to three bytes give one unit, four bytes
    // give two.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Decoded d = DecodeOne(utf8, i);
        if (!d.ok) return Result<std::u16string>::Fail(BadUtf8(i));
        if (d.cp >= 0x10000) {
            // U+1F600 leaves v = 0xF600; its top bits 0x3D give D83D and its low ten bits 0x200
            // give DE00.
            const char32_t v = d.cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(d.cp);
        }
        i += d.len;
    }
    return out;
}

Result<std::u32string> Utf8ToCodepoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Decoded d = DecodeOne(utf8, i);
        if (!d.ok) return Result<std::u32string>::Fail(BadUtf8(i));
        out += d.cp;
        i += d.len;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        // Only a high surrogate directly followed by a low one makes a pair: D83D DE00 gives
        // 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
        }
    }
    return out;
}

std::string CodepointsToUtf8(std::u32string_view codepoints) {
    std::string out;
    out.reserve(codepoints.size());
    for (char32_t cp : codepoints) AppendUtf8(out, cp);
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const Decoded d = DecodeOne(bytes, i);
        if (!d.ok) return false;
        i += d.len;
    }
    return true;
}

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        const Decoded d = DecodeOne(utf8, i);
        // Never fails: an ill-formed sequence counts as one unit, the size of the U+FFFD standing
        // for it. For valid text the result equals the length Utf8ToUtf16 produces.
        units += (d.ok && d.cp >= 0x10000) ? 2 : 1;
        i += d.len;
    }
    return units;
}

bool HasNonAscii(std::string_view bytes) {
    for (char c : bytes) {
        // The cast matters where char is signed, since such bytes would compare as negative.
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

// ---- Numbers ----

Result<int> ParseInt(std::string_view text) { return ParseIntegral<int>(text); }
Result<int64_t> ParseInt64(std::string_view text) { return ParseIntegral<int64_t>(text); }
Result<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
Result<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::string FormatFloat(float value) {
    char buf[32];
    return std::string(buf, WriteFloating(buf, sizeof buf, value));
}

std::string FormatDouble(double value) {
    // The longest shortest-form double takes 24 characters, as in "-2.2250738585072014e-308".
    char buf[32];
    return std::string(buf, WriteFloating(buf, sizeof buf, value));
}

// ---- Format ----

void FormatArg::SetInt(int64_t v) {
    // Marks the text as lying in buf_ and not behind ptr_.
    inline_ = true;
    len_ = static_cast<size_t>(std::to_chars(buf_, buf_ + sizeof buf_, v).ptr - buf_);
}

void FormatArg::SetUInt(uint64_t v) {
    inline_ = true;
    len_ = static_cast<size_t>(std::to_chars(buf_, buf_ + sizeof buf_, v).ptr - buf_);
}

// Kept apart from double so that 0.1f prints as "0.1"; widened first, it would print as
// 0.10000000149011612.
FormatArg::FormatArg(float value) {
    inline_ = true;
    len_ = WriteFloating(buf_, sizeof buf_, value);
}

FormatArg::FormatArg(double value) {
    inline_ = true;
    len_ = WriteFloating(buf_, sizeof buf_, value);
}
// The text constructors store only a pointer and a length, so the text must outlive the argument.
// A null pointer counts as empty text.
FormatArg::FormatArg(const char* text) : ptr_(text ? text : ""), len_(text ? std::char_traits<char>::length(text) : 0) {}
FormatArg::FormatArg(const std::string& text) : ptr_(text.data()), len_(text.size()) {}
FormatArg::FormatArg(std::string_view text) : ptr_(text.data()), len_(text.size()) {}

std::string FormatArgs(std::string_view pattern, const FormatArg* args, size_t count) {
    std::string out;
    out.reserve(pattern.size() + 8 * count);
    const size_t n = pattern.size();
    // One pass from left to right: "{1}-{0}" with a and b gives "b-a". Inserted text is not
    // scanned again, so braces inside an argument stay as they are.
    for (size_t i = 0; i < n;) {
        const char c = pattern[i];
        if (c == '{') {
            // Tested before placeholders, so "{{0}}" comes out as "{0}".
            if (i + 1 < n && pattern[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            size_t j = i + 1, index = 0, digits = 0;
            // Nine digits at most keep index from overflowing; with a tenth, the '}' test below
            // fails and the text stays as written.
            while (j < n && IsDigit(pattern[j]) && digits < 9) {
                index = index * 10 + static_cast<size_t>(pattern[j] - '0');
                ++j;
                ++digits;
            }
            if (digits > 0 && j < n && pattern[j] == '}' && index < count) {
                out += args[index].text();
                i = j + 1;
                continue;
            }
            // Not a placeholder we can fill: the text stays as written.
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < n && pattern[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// ---- Percent coding ----

std::string PercentEncode(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        // The unreserved set of RFC 3986. All else is escaped byte by byte: a space becomes "%20"
        // and U+00E9 becomes "%C3%A9".
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
                                b == '_' || b == '.' || b == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out;
}

Result<std::string> PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A literal plus has to arrive as "%2B", which is how PercentEncode writes it, so the two
        // round-trip.
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // A digit missing at the end counts as invalid, so "%4" fails; "%41" gives 4 * 16 + 1
            // = 65, 'A'.
            const int hi = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
            const int lo = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (hi < 0 || lo < 0) return Result<std::string>::Fail("bad percent escape at byte " + std::to_string(i));
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // Runs one step past the end to emit the last field. "a,,b" split at ',' gives "a", "" and
    // "b"; empty text gives one empty string, never an empty list.
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == sep) {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

}  // namespace eng
