/*
 * Turns save records into packed text and back. Unpacking undoes Base64, then BZip2, then parses
 * the JSON, and the first stage that fails puts its name in the error. UnpackRecord adds an object
 * check on top of UnpackJson, and the two readers take members out of a record already parsed.
 */
#include "server/PackedSave.h"

#include <algorithm>

#include "engine/codec/BZip2.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Json.h"

namespace gameserver {

eng::Result<nlohmann::json> UnpackRecord(std::string_view packed) {
    auto record = UnpackJson(packed);
    if (record && !record->is_object()) return eng::Result<nlohmann::json>::Fail("not a JSON object");
    return record;
}

eng::Result<nlohmann::json> UnpackJson(std::string_view packed) {
    std::string text(packed);
    std::replace(text.begin(), text.end(), ' ', '+');
    auto bytes = eng::Base64Decode(text);
    if (!bytes) return eng::Result<nlohmann::json>::Fail("not Base64: " + bytes.error());
    auto json = eng::BZip2Decompress(*bytes);
    if (!json) return eng::Result<nlohmann::json>::Fail("not BZip2: " + json.error());
    auto record = eng::ParseJson(*json);
    if (!record) return eng::Result<nlohmann::json>::Fail("not JSON: " + record.error());
    return record;
}

std::string PackRecord(const nlohmann::json& record) {
    // Invalid UTF-8 inside a string is written as U+FFFD; the default handler would throw instead.
    return eng::Base64Encode(eng::BZip2Compress(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

int64_t RecordInt(const nlohmann::json& record, const char* member, int64_t fallback) {
    // The contains test has to come first: operator[] on a const object requires the key to exist.
    if (!record.is_object() || !record.contains(member)) return fallback;
    auto value = eng::JsonAsInt64(record[member]);
    return value ? *value : fallback;
}

std::string RecordText(const nlohmann::json& record, const char* member) {
    if (!record.is_object() || !record.contains(member)) return {};
    return eng::JsonAsText(record[member]);
}

}  // namespace gameserver
