/*
 * Keeps the account names, the account state and the home-shop counters in the preference store.
 * Nothing is cached in memory, so a getter returns what the store holds at that moment, or its
 * default.
 */
#include "core/Global.h"

#include "core/ConfigLoadMgr.h"
#include "engine/platform/PlayerPrefs.h"

int Global::accountState() { return eng::PlayerPrefs::GetInt("accountState", 0); }
void Global::set_accountState(int value) { eng::PlayerPrefs::SetInt("accountState", value); }

std::string Global::normalAccountCache() { return eng::PlayerPrefs::GetString("LoginAccount", ""); }
void Global::set_normalAccountCache(const std::string& value) { eng::PlayerPrefs::SetString("LoginAccount", value); }

std::string Global::touristAccountCache() { return eng::PlayerPrefs::GetString("TouristLoginAccount", ""); }
void Global::set_touristAccountCache(const std::string& value) {
    eng::PlayerPrefs::SetString("TouristLoginAccount", value);
}

std::string Global::accountCache() { return accountState() != 0 ? touristAccountCache() : normalAccountCache(); }

void Global::ClearLocalSave() {
    // Only ids in the loaded table are reset; with an empty list no counter is touched.
    for (const HomeEditorItemConfig& row : ConfigLoadMgr::homeEditorConfigMgr.list)
        eng::PlayerPrefs::SetInt("homeShop" + std::to_string(row.id), 0);
}
