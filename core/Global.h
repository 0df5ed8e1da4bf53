#pragma once
// The app root's shared values that the save record and the server client use: the login
// flag, the platform name, the account in use (from the preference store), the daily clear of
// the home-shop counters and the running reward track's version.
#include <string>

class Global {
public:
    // The 30-day reward track on offer; a record that bought another version holds an old one.
    static constexpr int giftRollVersion = 1;

    // True once a login reply has been adopted; from then on every save also uploads.
    static inline bool AlreadyLogin = false;

    // The platform value of every server request.
    static std::string Platform() { return "Android"; }

    // 0: the player uses a normal account, 1: a tourist account (preference "accountState").
    static int accountState();
    static void set_accountState(int value);
    // Preference "LoginAccount": the last normal account name.
    static std::string normalAccountCache();
    static void set_normalAccountCache(const std::string& value);
    // Preference "TouristLoginAccount": the tourist account handed out by the server.
    static std::string touristAccountCache();
    static void set_touristAccountCache(const std::string& value);
    // The account every server request names: the tourist one while accountState is not 0.
    static std::string accountCache();

    // Stores 0 under "homeShop" + id for every home item: the day's video-paid upgrades.
    static void ClearLocalSave();
};
