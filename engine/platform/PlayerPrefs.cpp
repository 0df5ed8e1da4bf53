#include "engine/platform/PlayerPrefs.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace eng {
namespace {
// File format: {"key": {"t": "i" | "f" | "s", "v": value}}. JSON has no NaN or infinities,
// so those floats are stored as the strings below.
constexpr const char* kNaN = "NaN";
constexpr const char* kInf = "Infinity";
constexpr const char* kNegInf = "-Infinity";

struct PrefsState {
    bool loaded = false;
    fs::path file;
    json values = json::object();
};
PrefsState& State() {
    static PrefsState s;
    return s;
}

bool IsNonFiniteName(const json& v) {
    return v.is_string() && (v == kNaN || v == kInf || v == kNegInf);
}

bool IsValidEntry(const json& e) {
    if (!e.is_object() || !e.contains("t") || !e.contains("v") || !e["t"].is_string()) return false;
    const std::string& type = e["t"].get_ref<const std::string&>();
    const json& v = e["v"];
    if (type == "i") {
        if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()};
        return v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
               v.get<int64_t>() <= std::numeric_limits<int>::max();
    }
    if (type == "f") return v.is_number() || IsNonFiniteName(v);
    if (type == "s") return v.is_string();
    return false;
}

bool IsUtf8(std::string_view text) {
    try {
        (void)json(std::string(text)).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

void Write() {
    PrefsState& s = State();
    const Result<bool> written = Paths::WriteFileAtomic(s.file, s.values.dump(2) + "\n");
    if (!written) Log::Error("PlayerPrefs: could not save: ", written.error());
}

// Moves an unusable file aside so that nothing in it is lost and the store starts empty.
void SetAside(const std::string& problem) {
    PrefsState& s = State();
    fs::path aside = s.file;
    aside += ".corrupt";
    std::error_code ec;
    fs::rename(s.file, aside, ec);
    if (ec) {
        Log::Error("PlayerPrefs: ", s.file.string(), " is unusable (", problem, ") and could not be moved aside (",
                   ec.message(), "); starting empty");
    } else {
        Log::Error("PlayerPrefs: ", s.file.string(), " is unusable (", problem, "); moved to ", aside.string(),
                   ", starting empty");
    }
}

PrefsState& Loaded() {
    PrefsState& s = State();
    if (s.loaded) return s;
    s.loaded = true;
    s.values = json::object();
    s.file = Paths::DataDir() / "prefs.json";
    if (!Paths::Exists(s.file)) return s;

    const Result<std::string> bytes = Paths::ReadFile(s.file);
    if (!bytes) {
        SetAside(bytes.error());
        return s;
    }
    json parsed = json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        SetAside(parsed.is_discarded() ? "not valid JSON" : "not a JSON object");
        return s;
    }
    int dropped = 0;
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        if (IsValidEntry(it.value())) {
            s.values[it.key()] = std::move(it.value());
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) {
        // Keep the original beside the store before the next write drops those entries.
        fs::path aside = s.file;
        aside += ".corrupt";
        const Result<bool> copied = Paths::WriteFileAtomic(aside, *bytes);
        Log::Error("PlayerPrefs: ", dropped, " malformed entries in ", s.file.string(), " ignored; original ",
                   copied ? "copied to " + aside.string() : "could not be copied: " + copied.error());
    }
    return s;
}

const json* Find(std::string_view key, const char* type) {
    const PrefsState& s = Loaded();
    const auto it = s.values.find(std::string(key));
    if (it == s.values.end() || (*it)["t"] != type) return nullptr;
    return &(*it)["v"];
}

void Put(std::string_view key, const char* type, json value) {
    if (!IsUtf8(key)) {
        Log::Error("PlayerPrefs: a key is not valid UTF-8; not stored");
        return;
    }
    PrefsState& s = Loaded();
    json entry = {{"t", type}, {"v", std::move(value)}};
    json& slot = s.values[std::string(key)];
    if (slot == entry) return;
    slot = std::move(entry);
    Write();
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const json* v = Find(key, "i");
    return v ? v->get<int>() : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, "i", value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const json* v = Find(key, "f");
    if (!v) return defaultValue;
    if (v->is_number()) return static_cast<float>(v->get<double>());
    if (*v == kNaN) return std::numeric_limits<float>::quiet_NaN();
    return *v == kInf ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (std::isfinite(value)) Put(key, "f", static_cast<double>(value));
    else Put(key, "f", std::isnan(value) ? kNaN : (value > 0 ? kInf : kNegInf));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const json* v = Find(key, "s");
    return v ? v->get<std::string>() : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (!IsUtf8(value)) {
        Log::Error("PlayerPrefs: the value for \"", key, "\" is not valid UTF-8; not stored");
        return;
    }
    Put(key, "s", std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) { return Loaded().values.contains(std::string(key)); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& s = Loaded();
    if (s.values.erase(std::string(key)) > 0) Write();
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = Loaded();
    s.values = json::object();
    Write();
}

void PlayerPrefs::Save() {
    Loaded();
    Write();
}

void PlayerPrefs::Reload() {
    PrefsState& s = State();
    s.loaded = false;
    s.values = json::object();
}

void PlayerPrefs::ResetForTests() {
    Reload();
    State().file.clear();
}

}  // namespace eng
