/*
 * Checks JSON parsing, its nesting limit, and the conversion of single values to text, integers
 * and booleans. Parsing and the number and boolean conversions report failure through their
 * result, while conversion to text has a string for every kind of value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/codec/Json.h"

using namespace eng;
using nlohmann::json;

TEST(Json, ParsesAndRejects) {
    auto ok = ParseJson(R"({"code": 0, "data": {"name": "caf\u00e9", "list": [1, 2.5, null]}})");
    ASSERT_TRUE(ok.ok()) << ok.error();
    EXPECT_EQ((*ok)["data"]["name"], "caf\xC3\xA9");
    EXPECT_EQ((*ok)["data"]["list"].size(), 3u);

    // Besides broken syntax this covers text after the value, a byte that is not UTF-8, a number
    // beyond the range of double and half a surrogate pair.
    const char* const bad[] = {"", "   ", "{", "{\"a\":}", "[1,]", "nul", "{'a':1}", "{} x", "\"\xFF\"", "[1e999999]", "\"\\ud800\""};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        auto r = ParseJson(text);
        ASSERT_FALSE(r.ok());
        EXPECT_FALSE(r.error().empty());
    }
}

TEST(Json, NestingIsRefusedPastTheLimitWhereverItStands) {
    // Wraps the number 1 in the given brackets, so depth 2 with "[" and "]" gives [[1]].
    const auto nested = [](int depth, const std::string& open, const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += "1";
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    // The limit itself is still allowed; the last check of this test shows that one level more is
    // not.
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth, "[", "]")).ok());
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth, "{\"a\":", "}")).ok());
    // Brackets inside strings, escaped quotes included, are text.
    EXPECT_TRUE(ParseJson("[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]").ok());
    // Far deeper than any stack takes: refused before parsing, in arrays, objects and mixed.
    for (const auto& [open, close] : {std::pair<std::string, std::string>{"[", "]"}, {"{\"k\":", "}"}, {"[{\"k\":", "}]"}}) {
        // The mixed pair opens two levels each time round, so it reaches 600000.
        auto r = ParseJson(nested(300000, open, close));
        ASSERT_FALSE(r.ok()) << open;
        EXPECT_NE(r.error().find("nested deeper"), std::string::npos) << r.error();
    }
    EXPECT_FALSE(ParseJson(nested(kMaxJsonDepth + 1, "[", "]")).ok());
}

TEST(Json, AsText) {
    const json j = *ParseJson(R"({"s":"abc","e":"","i":42,"n":-7,"u":18446744073709551615,"f":1.5,"f2":0.1,
        "f3":3.0,"f4":-2.5e-3,"t":true,"no":false,"z":null,"a":[1,"x"],"o":{"k":1}})");
    // Booleans come out capitalised, null as empty text, 3.0 without its fraction, and arrays and
    // objects as compact JSON. The largest unsigned value must not pass through a signed or
    // floating type, which would change its digits.
    const std::pair<const char*, const char*> cases[] = {
        {"s", "abc"}, {"e", ""},      {"i", "42"},    {"n", "-7"},        {"u", "18446744073709551615"},
        {"f", "1.5"}, {"f2", "0.1"},  {"f3", "3"},    {"f4", "-0.0025"},  {"t", "True"},
        {"no", "False"}, {"z", ""},   {"a", "[1,\"x\"]"}, {"o", "{\"k\":1}"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(JsonAsText(j.at(key)), text) << key;
}

TEST(Json, AsIntegers) {
    struct Case {
        const char* json;
        bool ok;
        int64_t value;
    };
    // Strings must be plain digits with an optional minus, so " 42", "+4" and "4.0" fail in
    // quotes, while the number 4.0 is whole and passes. 9.3e18 is whole too but lies above the
    // int64 maximum of about 9.22e18. The value in failing rows is not looked at.
    const Case cases[] = {
        {"42", true, 42},
        {"-42", true, -42},
        {"\"42\"", true, 42},
        {"\"-5\"", true, -5},
        {"\"007\"", true, 7},
        {"4.0", true, 4},
        {"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
        {"\"-9223372036854775808\"", true, std::numeric_limits<int64_t>::min()},
        {"18446744073709551615", false, 0},
        {"\"9223372036854775808\"", false, 0},
        {"9.3e18", false, 0},
        {"4.5", false, 0},
        {"\" 42\"", false, 0},
        {"\"+4\"", false, 0},
        {"\"4.0\"", false, 0},
        {"\"\"", false, 0},
        {"\"-\"", false, 0},
        {"\"0x10\"", false, 0},
        {"true", false, 0},
        {"null", false, 0},
        {"[1]", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The parse result is used unchecked, so each row has to be valid JSON by itself.
        auto r = JsonAsInt64(*ParseJson(c.json));
        ASSERT_EQ(r.ok(), c.ok) << (r.ok() ? std::to_string(*r) : r.error());
        if (c.ok) {
            EXPECT_EQ(*r, c.value);
        }
    }
    // Both ends of the int32 range pass, as number and as string, and one step beyond either end
    // fails instead of wrapping.
    EXPECT_EQ(*JsonAsInt32(json(2147483647)), 2147483647);
    EXPECT_EQ(*JsonAsInt32(json("-2147483648")), std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(JsonAsInt32(json(2147483648LL)).ok());
    EXPECT_FALSE(JsonAsInt32(json("-2147483649")).ok());
    EXPECT_FALSE(JsonAsInt32(json("abc")).ok());
}

TEST(Json, AsBool) {
    EXPECT_TRUE(*JsonAsBool(json(true)));
    EXPECT_FALSE(*JsonAsBool(json(false)));
    EXPECT_TRUE(*JsonAsBool(json("TRUE")));
    EXPECT_FALSE(*JsonAsBool(json("False")));
    // Only true, false and those words in any case count. Values often taken for true, such as 1
    // and "1", are refused, and so is a leading space.
    for (const json& bad : {json("yes"), json("1"), json(" true"), json(1), json(nullptr), json::array()}) {
        EXPECT_FALSE(JsonAsBool(bad).ok()) << bad.dump();
    }
}
