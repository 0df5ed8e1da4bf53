#include "engine/platform/Device.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

struct DeviceState {
    std::optional<SystemLanguage> language;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedUrls;
    fs::path idDir;  // the data folder the cached identifier belongs to
    std::string id;
};
DeviceState& State() {
    static DeviceState s;
    return s;
}

constexpr std::array<SystemLanguage, 13> kLanguages = {
    SystemLanguage::Chinese,  SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional,
    SystemLanguage::French,   SystemLanguage::German,            SystemLanguage::Japanese,
    SystemLanguage::Korean,   SystemLanguage::Portuguese,        SystemLanguage::Russian,
    SystemLanguage::Spanish,  SystemLanguage::Thai,              SystemLanguage::English,
    SystemLanguage::Other,
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && v[0] != '\0' ? v : nullptr;
}

bool IsIdentifier(std::string_view s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string NewIdentifier() {
    std::array<uint32_t, 4> words{};
    try {
        std::random_device device;
        for (uint32_t& w : words) w = device();
    } catch (const std::exception&) {
        // No entropy source: the clock and the process id still make a clash unlikely.
        std::seed_seq seq{static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
                          static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
                          static_cast<uint64_t>(::getpid())};
        std::mt19937 gen(seq);
        for (uint32_t& w : words) w = gen();
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (uint32_t w : words)
        for (int shift = 28; shift >= 0; shift -= 4) id += kHex[(w >> shift) & 0xF];
    return id;
}

}  // namespace

SystemLanguage Device::systemLanguage() {
    const DeviceState& s = State();
    if (s.language) return *s.language;
    if (const char* v = Env("SKARVEL_LANGUAGE")) return ParseLanguage(v);
    if (const char* v = Env("LANG")) return ParseLanguage(v);
    return SystemLanguage::English;
}

void Device::SetSystemLanguage(std::optional<SystemLanguage> language) { State().language = language; }

SystemLanguage Device::ParseLanguage(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return SystemLanguage::English;
    const std::string lower = Lower(text);
    for (SystemLanguage l : kLanguages)
        if (lower == Lower(LanguageName(l))) return l;

    // language[_territory][.encoding][@modifier], with '-' or '_' between the parts.
    std::string_view locale = lower;
    locale = locale.substr(0, std::min(locale.find_first_of(".@"), locale.size()));
    if (locale.empty() || locale == "c" || locale == "posix") return SystemLanguage::English;
    std::vector<std::string_view> parts;
    while (!locale.empty()) {
        const size_t sep = std::min(locale.find_first_of("_-"), locale.size());
        parts.push_back(locale.substr(0, sep));
        locale.remove_prefix(std::min(sep + 1, locale.size()));
    }
    const std::string_view lang = parts.front();
    if (lang == "zh") {
        for (size_t i = 1; i < parts.size(); ++i) {
            if (parts[i] == "hans") return SystemLanguage::ChineseSimplified;
            if (parts[i] == "hant") return SystemLanguage::ChineseTraditional;
        }
        for (size_t i = 1; i < parts.size(); ++i) {
            if (parts[i] == "cn" || parts[i] == "sg") return SystemLanguage::ChineseSimplified;
            if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::Chinese;
    }
    if (lang == "en") return SystemLanguage::English;
    if (lang == "fr") return SystemLanguage::French;
    if (lang == "de") return SystemLanguage::German;
    if (lang == "ja") return SystemLanguage::Japanese;
    if (lang == "ko") return SystemLanguage::Korean;
    if (lang == "pt") return SystemLanguage::Portuguese;
    if (lang == "ru") return SystemLanguage::Russian;
    if (lang == "es") return SystemLanguage::Spanish;
    if (lang == "th") return SystemLanguage::Thai;
    return SystemLanguage::Other;
}

std::string_view Device::LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Thai: return "Thai";
        case SystemLanguage::English: return "English";
        case SystemLanguage::Other: return "Other";
    }
    return "Other";
}

std::string Device::deviceUniqueIdentifier() {
    DeviceState& s = State();
    const fs::path dir = Paths::DataDir();
    if (!s.id.empty() && s.idDir == dir) return s.id;

    const fs::path file = dir / "device_id";
    if (Paths::Exists(file)) {
        Result<std::string> text = Paths::ReadFile(file);
        if (!text) {
            Log::Error("cannot read the device identifier: ", text.error());
        } else if (const std::string_view id = Trim(*text); IsIdentifier(id)) {
            s.idDir = dir;
            s.id = std::string(id);
            return s.id;
        } else {
            Log::Warning("the device identifier in ", file.string(), " is malformed; a new one is made");
        }
    }
    s.idDir = dir;
    s.id = NewIdentifier();
    if (Result<bool> written = Paths::WriteFileAtomic(file, s.id); !written)
        Log::Error("cannot store the device identifier: ", written.error());
    return s.id;
}

NetworkReachability Device::internetReachability() { return State().reachability; }

void Device::SetInternetReachability(NetworkReachability reachability) { State().reachability = reachability; }

void Device::OpenURL(std::string_view url) {
    // Desktop stand-in: recorded and logged, never handed to a shell or another program.
    Log::Info("Open URL: ", url);
    State().openedUrls.emplace_back(url);
}

const std::vector<std::string>& Device::openedURLs() { return State().openedUrls; }

void Device::ResetForTests() { State() = DeviceState{}; }

}  // namespace eng
