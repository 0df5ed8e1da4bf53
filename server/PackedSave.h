#pragma once
// The packed data text of a save record: Base64 of BZip2 of the record's UTF-8 JSON. The
// server opens it only to read a few members and to set the owner's player id; it never
// needs the game's own record type.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/codec/Result.h"

namespace gameserver {

// A JSON object packed in the text, or an error. Blanks count as "+" (a query decoder may
// have turned an unencoded "+" into a blank).
eng::Result<nlohmann::json> UnpackRecord(std::string_view packed);
// Any JSON value packed the same way (the rival-home list is an array).
eng::Result<nlohmann::json> UnpackJson(std::string_view packed);
std::string PackRecord(const nlohmann::json& record);

// Members of a record read leniently: a missing or mistyped member gives the fallback.
int64_t RecordInt(const nlohmann::json& record, const char* member, int64_t fallback);
std::string RecordText(const nlohmann::json& record, const char* member);

}  // namespace gameserver
