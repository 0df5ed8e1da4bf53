#pragma once
// Helpers over nlohmann-json for server replies and packed text.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/codec/Result.h"

namespace eng {

// Arrays and objects nested deeper than this are refused: every walk over a value (copy, dump,
// destruction) recurses once per level, and a hostile reply could otherwise exhaust the stack.
inline constexpr int kMaxJsonDepth = 128;

// Malformed text (including ill-formed UTF-8 in strings), or text nested deeper than
// kMaxJsonDepth, is an error; nothing throws.
Result<nlohmann::json> ParseJson(std::string_view text);

// A value read as text: a string gives its characters, an integer its decimal digits, a float its
// shortest round-trip form, a boolean "True"/"False", null "". Arrays and
// objects give their compact JSON text.
std::string JsonAsText(const nlohmann::json& value);

// An integer number, a float with an integral value, or a string of decimal digits with an
// optional leading '-' (no spaces, no '+'). Anything else, or a value out of range, is an error.
Result<int64_t> JsonAsInt64(const nlohmann::json& value);
Result<int32_t> JsonAsInt32(const nlohmann::json& value);
// A boolean, or the string "true"/"false" in any case.
Result<bool> JsonAsBool(const nlohmann::json& value);

}  // namespace eng
