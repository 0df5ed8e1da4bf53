#pragma once
// The player's preference store: typed values by key, kept in <data folder>/prefs.json.
// Loaded on first use; every change is written through to the file atomically, so a killed
// game loses nothing. A getter whose key is missing or holds another type returns the default.
#include <string>
#include <string_view>

namespace eng {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // Text must be UTF-8 (keys too); anything else is refused with an error.
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the whole store again (retrying a write that failed earlier).
    static void Save();

    // Drops the in-memory copy; the next call reads the file again, as after a restart.
    static void Reload();
    // Forgets everything loaded, e.g. after a test points Paths at a fresh data folder.
    static void ResetForTests();
};

}  // namespace eng
