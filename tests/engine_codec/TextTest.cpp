/*
 * Checks the text helpers: UTF-8 conversion, strict number parsing, shortest number formatting,
 * placeholder filling, percent encoding and splitting. Most tests run a table of inputs, with the
 * failing input named in the trace. Parsers report bad input through their result, whereas the
 * formatter leaves what it cannot fill in place. Several tests feed one function's output into its
 * reverse, so a change to one side has to fit the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/codec/Text.h"

using namespace eng;

namespace {

// Covers sequences of one to four bytes. The last entry holds U+FFFF and U+10FFFF, the highest
// code point in three bytes and the highest of all.
const char* const kValidUtf8[] = {"", "plain ascii", "caf\xC3\xA9", "\xE2\x82\xAC 5", "\xF0\x9F\x98\x80 smile",
                                  "\xE4\xB8\xAD\xE6\x96\x87 mixed \xC3\xA9\xF0\x9F\x98\x80", "\xEF\xBF\xBF\xF4\x8F\xBF\xBF"};

}  // namespace

TEST(Utf8, RoundTripsThroughUtf16AndCodepoints) {
    for (std::string_view s : kValidUtf8) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(IsValidUtf8(s));
        auto u16 = Utf8ToUtf16(s);
        ASSERT_TRUE(u16.ok()) << u16.error();
        EXPECT_EQ(Utf16ToUtf8(*u16), s);
        // The length is worked out from the UTF-8 bytes and must agree with a real conversion.
        EXPECT_EQ(Utf16Length(s), u16->size());
        auto cps = Utf8ToCodepoints(s);
        ASSERT_TRUE(cps.ok()) << cps.error();
        EXPECT_EQ(CodepointsToUtf8(*cps), s);
    }
    // A character outside the BMP is a surrogate pair: two units, one code point.
    EXPECT_EQ(*Utf8ToUtf16("\xF0\x9F\x98\x80"), (std::u16string{char16_t(0xD83D), char16_t(0xDE00)}));
    EXPECT_EQ(*Utf8ToCodepoints("a\xC3\xA9\xF0\x9F\x98\x80"), (std::u32string{U'a', char32_t(0xE9), char32_t(0x1F600)}));
    // One unit each for the first two characters and two for the last.
    EXPECT_EQ(Utf16Length("a\xC3\xA9\xF0\x9F\x98\x80"), 4u);
}

TEST(Utf8, IllFormedInputIsRejected) {
    struct Case {
        const char* text;
        size_t offset;     // first bad byte
        size_t utf16Len;   // each ill-formed run counts as one replacement character
    };
    // The offset is where the bad sequence begins, not where it is noticed: in "x" E2 82 the text
    // breaks off at the end, but byte 1 is reported. E2 82 is a valid beginning and counts as one
    // replacement, while in E0 80 AF the second byte can never follow the first, so all three
    // count singly.
    const Case cases[] = {
        {"\x80", 0, 1},                    // stray continuation byte
        {"ab\xFF", 2, 3},                  // never valid
        {"\xC0\xAF", 0, 2},                // overlong '/'
        {"\xE0\x80\xAF", 0, 3},            // overlong, three bytes
        {"\xED\xA0\x80", 0, 3},            // encoded surrogate
        {"\xF4\x90\x80\x80", 0, 4},        // above U+10FFFF
        {"x\xE2\x82", 1, 2},               // cut short at the end
        {"\xF0\x9F\x98" "a", 0, 2},        // cut short before an ASCII byte
        {"\xC3\xA9\xC3", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(IsValidUtf8(c.text));
        auto u16 = Utf8ToUtf16(c.text);
        ASSERT_FALSE(u16.ok());
        EXPECT_NE(u16.error().find("byte " + std::to_string(c.offset)), std::string::npos) << u16.error();
        EXPECT_FALSE(Utf8ToCodepoints(c.text).ok());
        // The length function has no way to fail, so it still gives a count for text that the
        // converters refuse.
        EXPECT_EQ(Utf16Length(c.text), c.utf16Len);
    }
}

TEST(Utf8, LoneSurrogatesAndBadCodepointsBecomeReplacement) {
    const std::string fffd = "\xEF\xBF\xBD";
    // The high surrogate is followed by an ordinary letter, so it alone is replaced and the letter
    // is kept.
    EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t(0xD800), u'a'}), fffd + "a");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', char16_t(0xDC00)}), "a" + fffd);
    EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t(0xDC00), char16_t(0xD800)}), fffd + fffd);  // wrong order
    // 0xD800 is a surrogate and 0x110000 is one past the last code point; neither can be written
    // as UTF-8.
    EXPECT_EQ(CodepointsToUtf8(std::u32string{char32_t(0xD800), char32_t(0x110000), U'z'}), fffd + fffd + "z");
}

TEST(Utf8, HasNonAscii) {
    EXPECT_FALSE(HasNonAscii(""));
    // 0x7F is the highest ASCII byte.
    EXPECT_FALSE(HasNonAscii("abc\x7F"));
    EXPECT_TRUE(HasNonAscii("caf\xC3\xA9"));
    // The length is given, so the search must go on past the NUL to find the high byte.
    EXPECT_TRUE(HasNonAscii(std::string("\0\x80", 2)));
}

TEST(ParseInt, StrictTable) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // White space is allowed around the number but not inside it or after the sign. One sign is
    // allowed, leading zeros stay decimal, so "0010" is 10, and a value out of range is an error,
    // not a wrapped number.
    const Case cases[] = {
        {" 42 ", true, 42},      {"+7", true, 7},           {"-0", true, 0},
        {"4 2", false, 0},       {"42a", false, 0},         {"", false, 0},
        {"2147483648", false, 0}, {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483647", true, 2147483647}, {"-2147483649", false, 0},
        {"0x10", false, 0},      {"\t\r\n\v\f12\n", true, 12}, {"0010", true, 10},
        {"+", false, 0},         {"-", false, 0},           {"  ", false, 0},
        {"+-1", false, 0},       {"- 1", false, 0},         {"1.0", false, 0},
        {"1e3", false, 0},       {"1,000", false, 0},       {"99999999999999999999", false, 0},
        {"\xEF\xBC\x91", false, 0},  // full-width digit one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = ParseInt(c.text);
        EXPECT_EQ(r.ok(), c.ok) << (r.ok() ? std::to_string(*r) : r.error());
        // A wrong verdict has already been reported above. Asking for both keeps the test from
        // reading the value of a failed result.
        if (c.ok && r.ok()) {
            EXPECT_EQ(*r, c.value);
        }
        if (!c.ok) {
            EXPECT_FALSE(r.error().empty());
        }
    }
    EXPECT_FALSE(ParseInt(std::string("1\0", 2)).ok());  // embedded NUL is not white space
}

TEST(ParseInt, Int64Range) {
    EXPECT_EQ(*ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(*ParseInt64(" -9223372036854775808 "), std::numeric_limits<int64_t>::min());
    // One above the int maximum, which ParseInt refuses.
    EXPECT_EQ(*ParseInt64("+2147483648"), 2147483648LL);
    EXPECT_FALSE(ParseInt64("9223372036854775808").ok());
    EXPECT_FALSE(ParseInt64("-9223372036854775809").ok());
    EXPECT_FALSE(ParseInt64("12 34").ok());
}

TEST(ParseFloat, Table) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Too large is an error, but too small rounds to zero. Infinity is accepted only in this
    // spelling, and a comma is neither a decimal point nor a group separator.
    const Case cases[] = {
        {"1.5", true, 1.5f},     {" -2.25 ", true, -2.25f}, {".5", true, 0.5f},      {"5.", true, 5.f},
        {"+3", true, 3.f},       {"1e3", true, 1000.f},     {"1E-2", true, 0.01f},   {"2.5e+1", true, 25.f},
        {"0.1", true, 0.1f},     {"-.5e1", true, -5.f},     {"007.50", true, 7.5f},  {"\t1\n", true, 1.f},
        {"Infinity", true, inf}, {"-Infinity", true, -inf}, {"+Infinity", true, inf},
        {"3.4028235e38", true, std::numeric_limits<float>::max()},
        {"1e-50", true, 0.f},    // too small: rounds to zero
        {"1,5", false, 0},       {"1,000.5", false, 0},     {"1 000", false, 0},     {"0x1p3", false, 0},
        {"0x10", false, 0},      {"", false, 0},            {" ", false, 0},         {".", false, 0},
        {"-", false, 0},         {"e5", false, 0},          {"1e", false, 0},        {"1e+", false, 0},
        {"1.2.3", false, 0},     {"- 1", false, 0},         {"--1", false, 0},       {"nan", false, 0},
        {"inf", false, 0},       {"infinity", false, 0},    {"-NaN", false, 0},      {"1f", false, 0},
        {"1e39", false, 0},      // too large for a float
        {"-1e39", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = ParseFloat(c.text);
        EXPECT_EQ(r.ok(), c.ok) << (r.ok() ? FormatFloat(*r) : r.error());
        if (c.ok && r.ok()) {
            // Compares exactly, without tolerance, so the parser must give the same float as the
            // compiler does for the literal.
            EXPECT_EQ(*r, c.value);
        }
    }
    // NaN is unequal to itself, so it could not be checked by the table's comparison.
    auto nan = ParseFloat(" NaN ");
    ASSERT_TRUE(nan.ok());
    EXPECT_TRUE(std::isnan(*nan));
    auto negZero = ParseFloat("-1e-50");
    ASSERT_TRUE(negZero.ok());
    // Negative zero equals zero, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(*negZero == 0.f && std::signbit(*negZero));
}

TEST(ParseFloat, DoubleRangeAndPrecision) {
    EXPECT_EQ(*ParseDouble("0.1"), 0.1);
    // Fine as a double, while ParseFloat refuses the same text.
    EXPECT_EQ(*ParseDouble("1e39"), 1e39);
    EXPECT_EQ(*ParseDouble("2.2250738585072014e-308"), std::numeric_limits<double>::min());
    EXPECT_EQ(*ParseDouble("1e-400"), 0.0);
    // Zero digits stay zero whatever the exponent says, while the same exponent after a 1
    // overflows below. The exponent does not fit in 32 bits, so it must not wrap while it is read.
    EXPECT_EQ(*ParseDouble("0e99999999999"), 0.0);
    // The digits stand for 1e-51 and the exponent cancels that, leaving exactly 1. The next line
    // does the same from the other side.
    EXPECT_EQ(*ParseDouble("0.000000000000000000000000000000000000000000000000001e51"), 1.0);
    EXPECT_EQ(*ParseDouble("100000000000000000000000000000000000000000000000000e-50"), 1.0);
    EXPECT_FALSE(ParseDouble("1e309").ok());
    EXPECT_FALSE(ParseDouble("1e99999999999").ok());
    EXPECT_FALSE(ParseDouble("1,5").ok());
}

TEST(FormatFloat, ShortestRoundTrip) {
    EXPECT_EQ(FormatFloat(1.5f), "1.5");
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatFloat(3.f), "3");
    EXPECT_EQ(FormatFloat(-0.25f), "-0.25");
    EXPECT_EQ(FormatFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    // 1e-45 becomes the smallest float above zero. 16777217 is 2^24 + 1, which a float cannot
    // hold, so 16777216 is what gets stored and formatted.
    const float values[] = {0.f, 1.f / 3.f, 123456.789f, 1e-45f, std::numeric_limits<float>::max(), -7.125e-20f,
                            16777217.f, std::numeric_limits<float>::infinity()};
    for (float v : values) {
        const std::string text = FormatFloat(v);
        auto back = ParseFloat(text);
        ASSERT_TRUE(back.ok()) << text;
        // Compares the bits, which is stricter than ==, since that would let a changed sign on
        // zero pass.
        EXPECT_EQ(std::memcmp(&*back, &v, sizeof v), 0) << text;
    }
}

TEST(Format, FillsPlaceholders) {
    const std::string name = "Rook";
    const std::string_view place = "the keep";
    EXPECT_EQ(Format("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(Format("{1} before {0}, {0} again", "a", "b"), "b before a, a again");
    // Mixes string, string_view, float, double and int64_t in one call. The last value, 2^40,
    // would be lost in a 32-bit conversion.
    EXPECT_EQ(Format("{0} reached {1} with {2} hp, {3} s, {4}x", name, place, 12.5f, 0.1, int64_t{1} << 40),
              "Rook reached the keep with 12.5 hp, 0.1 s, 1099511627776x");
    EXPECT_EQ(Format("{0}/{1}", size_t{7}, -3L), "7/-3");
    // A doubled brace stands for one literal brace, so the first {{0}} is not a placeholder.
    EXPECT_EQ(Format("{{0}} is {0}", 1), "{0} is 1");
    // Single braces that open no placeholder are copied as they are.
    EXPECT_EQ(Format("}} {{ } {", 1), "} { } {");
    EXPECT_EQ(Format("{0} {2} {1}", "x"), "x {2} {1}");  // missing indexes stay
    // Only braces around plain digits count. Names, format suffixes, negative or empty indexes and
    // an unclosed brace are left untouched.
    EXPECT_EQ(Format("{x} {0:N2} {-1} {} {0", 5), "{x} {0:N2} {-1} {} {0");
    EXPECT_EQ(Format("{0}{1234567890}", 5), "5{1234567890}");
    EXPECT_EQ(Format("no args {0}"), "no args {0}");
    // A null C string must be caught before it is read. The cast gives the null its pointer type,
    // so this overload is the one tested.
    EXPECT_EQ(Format("{0}", static_cast<const char*>(nullptr)), "");
}

TEST(Percent, EncodesQueryComponents) {
    EXPECT_EQ(PercentEncode("AZaz09-_.~"), "AZaz09-_.~");
    // A space becomes %20, never '+', and a real plus becomes %2B. That matters because decoding
    // turns a bare '+' into a space, as checked further down.
    EXPECT_EQ(PercentEncode("a b+c&d=e/f?g#h%"), "a%20b%2Bc%26d%3De%2Ff%3Fg%23h%25");
    // Encoding works byte by byte, so one two-byte character gives two escapes.
    EXPECT_EQ(PercentEncode("caf\xC3\xA9"), "caf%C3%A9");
    EXPECT_EQ(PercentEncode(std::string("\0\xFF", 2)), "%00%FF");

    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // All 256 byte values, with NUL, '+' and '%' among them, must survive the way there and back.
    EXPECT_EQ(*PercentDecode(PercentEncode(all)), all);
    EXPECT_EQ(*PercentDecode("a+b%2b%2Fc"), "a b+/c");
    EXPECT_EQ(*PercentDecode(""), "");
}

TEST(Percent, BadEscapesAreErrors) {
    // A percent sign needs two hex digits after it. In "%%41" the second percent sign is not one,
    // so doubling is no way to escape it.
    for (const char* bad : {"%", "a%4", "%zz", "abc%G1", "%%41", "%4 "}) {
        SCOPED_TRACE(bad);
        auto r = PercentDecode(bad);
        ASSERT_FALSE(r.ok());
        EXPECT_FALSE(r.error().empty());
    }
}

TEST(SplitText, EmptyPiecesAreKept) {
    using V = std::vector<std::string>;
    struct Case {
        const char* text;
        V pieces;
    };
    const Case cases[] = {
        {"a;b", V{"a", "b"}}, {"a;", V{"a", ""}}, {";a", V{"", "a"}}, {"a;;b", V{"a", "", "b"}}, {"", V{""}}, {"a", V{"a"}},
    };
    // There is always one piece more than there are separators: "a;;b" has two and gives three,
    // and empty text has none and gives one empty piece.
    for (const Case& c : cases) EXPECT_EQ(eng::Split(c.text, ';'), c.pieces) << c.text;
}
