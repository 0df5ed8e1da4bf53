/*
 * Loads a JSON text resource, picks one string field from it and returns the value only if a
 * format check accepts it. The three getters differ just in resource, field and check, and share
 * one reader. Nothing is cached, so a getter called twice parses the resource twice.
 */
#include "online/SdkSettings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/codec/Json.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"

namespace {

// Taking unsigned char matters here and in the next check: the cctype functions have undefined
// behaviour for negative char values.
bool IsHexKey(const std::string& v) {
    return v.size() == 8 && std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

bool IsDeveloperKey(const std::string& v) {
    return v.size() == 22 && std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool IsWebAddress(const std::string& v) {
    const std::string_view s = v;
    const bool scheme = s.starts_with("https://") || s.starts_with("http://");
    return scheme && s.find_first_of(" \t\r\n") == std::string_view::npos && s.size() > s.find("://") + 3;
}

// The text of `field` in `resource`, or "" with an error line when the file or the field is
// missing or the value fails `valid`.
std::string Read(const char* resource, const char* field, bool (*valid)(const std::string&)) {
    const auto text = eng::Resources::LoadText(resource);
    if (!text) {
        eng::Log::Error("SDK settings: the setting ", resource, " is missing");
        return {};
    }
    auto json = eng::ParseJson(*text);
    // The order matters: the value must be known to be an object before a member is looked up, and
    // the member must exist before it is indexed.
    if (!json || !json->is_object() || !json->contains(field) || !(*json)[field].is_string()) {
        eng::Log::Error("SDK settings: ", resource, " holds no \"", field, "\" text");
        return {};
    }
    std::string value = (*json)[field].get<std::string>();
    if (!valid(value)) {
        eng::Log::Error("SDK settings: \"", field, "\" in ", resource, " is malformed");
        return {};
    }
    return value;
}

}  // namespace

std::string SdkSettings::AdAppKey() { return Read(kResource, "adAppKey", IsHexKey); }
std::string SdkSettings::AttributionDeveloperKey() { return Read(kResource, "attributionDevKey", IsDeveloperKey); }
std::string SdkSettings::StorePageAddress() { return Read(kStoreResource, "storeUrl", IsWebAddress); }
