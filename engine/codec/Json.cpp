/*
 * Parses JSON text and reads single values leniently as text, integers or booleans. ParseJson
 * scans the raw text for excessive nesting before the library sees it, and turns the library's
 * exceptions into Result errors. The JsonAs functions branch on the value's stored type, leave it
 * unchanged, and lean on the number parsing and formatting of Text.h.
 */
#include "engine/codec/Json.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/codec/Text.h"

namespace eng {

using nlohmann::json;

namespace {

// True when no array or object in the text opens more than `limit` levels deep. Brackets inside
// strings do not count; the text need not be well formed (the parser judges that).
bool NestingWithin(std::string_view text, int limit) {
    // Stray closing brackets can take depth below zero; that does no harm, as the parser stops at
    // the first one.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 128, the 128th open level passes and the 129th fails.
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

Result<json> ParseJson(std::string_view text) {
    // Checked on the text, so that a value too deep to walk is never built.
    if (!NestingWithin(text, kMaxJsonDepth))
        return Result<json>::Fail("JSON: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        return Result<json>::Fail(std::string("JSON: ") + e.what());
    } catch (const std::exception& e) {
        // Catches what is not the library's own, such as std::bad_alloc.
        return Result<json>::Fail(std::string("JSON: ") + e.what());
    }
}

std::string JsonAsText(const json& value) {
    switch (value.type()) {
        case json::value_t::string: return value.get_ref<const json::string_t&>();
        case json::value_t::number_integer: return std::to_string(value.get<int64_t>());
        // The parser stores non-negative integers as unsigned, so values above the int64_t maximum
        // keep all their digits here.
        case json::value_t::number_unsigned: return std::to_string(value.get<uint64_t>());
        case json::value_t::number_float: return FormatDouble(value.get<double>());
        case json::value_t::boolean: return value.get<bool>() ? "True" : "False";
        case json::value_t::object:
        // With the replace handler, ill-formed UTF-8 in a string becomes U+FFFD; the default
        // handler would throw.
        case json::value_t::array: return value.dump(-1, ' ', false, json::error_handler_t::replace);
        case json::value_t::null:
        case json::value_t::binary:
        case json::value_t::discarded: break;
    }
    return {};
}

Result<int64_t> JsonAsInt64(const json& value) {
    using R = Result<int64_t>;
    switch (value.type()) {
        case json::value_t::number_integer: return value.get<int64_t>();
        case json::value_t::number_unsigned: {
            const uint64_t u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return R::Fail("JSON: integer out of range");
            return static_cast<int64_t>(u);
        }
        case json::value_t::number_float: {
            const double d = value.get<double>();
            // 2^63 is the first double past the range; -2^63 itself fits.
            if (!std::isfinite(d) || d != std::trunc(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) {
                return R::Fail("JSON: not an integral value: " + FormatDouble(d));
            }
            return static_cast<int64_t>(d);
        }
        case json::value_t::string: {
            const auto& s = value.get_ref<const json::string_t&>();
            // ParseInt64 alone would also take surrounding blanks and a leading '+', so the
            // characters are checked first. After that it can fail only on range.
            const size_t digitsFrom = (!s.empty() && s[0] == '-') ? 1 : 0;
            bool digits = s.size() > digitsFrom;
            for (size_t i = digitsFrom; i < s.size() && digits; ++i) digits = s[i] >= '0' && s[i] <= '9';
            if (!digits) return R::Fail("JSON: not an integer: \"" + s.substr(0, 64) + "\"");
            return ParseInt64(s);
        }
        default: return R::Fail(std::string("JSON: expected an integer, got ") + value.type_name());
    }
}

Result<int32_t> JsonAsInt32(const json& value) {
    auto v = JsonAsInt64(value);
    if (!v) return Result<int32_t>::Fail(v.error());
    // 2147483648 is a valid int64_t but is refused here; errors from the wider read pass through
    // unchanged.
    if (*v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) {
        return Result<int32_t>::Fail("JSON: integer out of range: " + std::to_string(*v));
    }
    return static_cast<int32_t>(*v);
}

Result<bool> JsonAsBool(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) {
        const auto& s = value.get_ref<const json::string_t&>();
        // Only the value is folded to lower case, so word must be given in lower case. Comparing
        // sizes first keeps word[i] in range.
        const auto equalsNoCase = [&](std::string_view word) {
            if (s.size() != word.size()) return false;
            for (size_t i = 0; i < s.size(); ++i) {
                const char c = (s[i] >= 'A' && s[i] <= 'Z') ? static_cast<char>(s[i] - 'A' + 'a') : s[i];
                if (c != word[i]) return false;
            }
            return true;
        };
        if (equalsNoCase("true")) return true;
        if (equalsNoCase("false")) return false;
        return Result<bool>::Fail("JSON: not a boolean: \"" + s.substr(0, 64) + "\"");
    }
    // Numbers are refused too: 0 and 1 do not count as booleans.
    return Result<bool>::Fail(std::string("JSON: expected a boolean, got ") + value.type_name());
}

}  // namespace eng
