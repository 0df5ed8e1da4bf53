#pragma once
// What the game asks of the device: its language, a stable identifier, whether the network can
// be reached, and opening a web or store address.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The languages the game tells apart; every other one is Other.
enum class SystemLanguage {
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    English,
    Other,
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Device {
public:
    // The set language, else $SKARVEL_LANGUAGE, else $LANG, else English. Read at each call.
    static SystemLanguage systemLanguage();
    // nullopt goes back to the environment.
    static void SetSystemLanguage(std::optional<SystemLanguage> language);

    // A locale ("zh_CN.UTF-8", "pt-BR", "zh_Hant_TW", "fr") or a language name as LanguageName
    // writes it ("ChineseTraditional", any case). "C", "POSIX" and an empty text give English;
    // a language the game does not tell apart gives Other.
    static SystemLanguage ParseLanguage(std::string_view text);
    // "Chinese", "ChineseSimplified", ..., "English", "Other".
    static std::string_view LanguageName(SystemLanguage language);

    // 32 hex digits, made from random bytes the first time and kept in <data folder>/device_id,
    // so it stays the same across runs. If the file cannot be written the identifier still
    // holds for this run (and an error is logged).
    static std::string deviceUniqueIdentifier();

    // Reachable over the local network unless set otherwise.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Hands an address to the device's browser or store app. On the desktop it is logged and
    // recorded (nothing is launched).
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& openedURLs();

    // Back to the environment's language, reachable network, no URLs recorded, and the
    // identifier read from the data folder again.
    static void ResetForTests();
};

}  // namespace eng
