// Any bytes as the preference file (prefs.json in the data folder), read by the preference
// store on its first use. Nothing in the file is lost: a file the store cannot use is moved
// aside unchanged, and a file with unusable entries is copied aside unchanged before the next
// write drops them. Every value the store keeps reads back the same after a write and a
// restart.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

struct Kept {
    std::string key;
    int i;
    float f;
    std::string s;
    bool hasKey;
};

Kept Read(const std::string& key) {
    using eng::PlayerPrefs;
    return {key, PlayerPrefs::GetInt(key, -7), PlayerPrefs::GetFloat(key, -7.5f), PlayerPrefs::GetString(key, "-"),
            PlayerPrefs::HasKey(key)};
}

bool Same(const Kept& a, const Kept& b) {
    const bool floatSame = a.f == b.f || (a.f != a.f && b.f != b.f);
    return a.i == b.i && floatSame && a.s == b.s && a.hasKey == b.hasKey;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Engine();
    const std::string file(fuzz::AsText(data, size));
    fuzz::RemoveDataFile("prefs.json.corrupt");
    fuzz::WriteDataFile("prefs.json", file);
    eng::PlayerPrefs::Reload();

    // The keys the file names, as far as it is JSON at all.
    std::vector<std::string> keys = {"", "probe"};
    const nlohmann::json parsed = nlohmann::json::parse(file, nullptr, false);
    if (parsed.is_object())
        for (auto it = parsed.begin(); it != parsed.end(); ++it) keys.push_back(it.key());

    std::vector<Kept> first;
    for (const std::string& key : keys) first.push_back(Read(key));

    std::string aside;
    const bool setAside = fuzz::ReadDataFile("prefs.json.corrupt", aside);
    if (setAside) fuzz::Check(aside == file, "the file set aside is not the file as it was");
    if (!parsed.is_object()) {
        fuzz::Check(setAside, "an unusable preference file was not kept aside");
        for (const Kept& k : first) fuzz::Check(!k.hasKey, "an unusable preference file gave a value");
    }

    // A write and a restart keep every value.
    eng::PlayerPrefs::SetInt("fuzz-written", 41);
    eng::PlayerPrefs::Reload();
    fuzz::Check(eng::PlayerPrefs::GetInt("fuzz-written") == 41, "a written value did not survive a restart");
    for (const Kept& k : first)
        if (k.key != "fuzz-written") fuzz::Check(Same(k, Read(k.key)), "a kept value changed over a restart", k.key);

    eng::PlayerPrefs::Reload();
    fuzz::RemoveDataFile("prefs.json");
    fuzz::RemoveDataFile("prefs.json.corrupt");
    fuzz::TakeErrorCount();
    return 0;
}
