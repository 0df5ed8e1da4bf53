/*
 * Loads the current player's extras into localDat, resets them once per calendar day and writes
 * them back. The player id picks the key, so it must be set in GameDataMgr before LoadDat or Save.
 */
#include "core/save/LocalSaveMgr.h"

#include "core/save/GameDataMgr.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"

std::string LocalSaveMgr::PlayerKey() {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    return std::to_string(mgr ? mgr->gameData.playerId : 0);
}

void LocalSaveMgr::LoadDat() {
    const std::string key = PlayerKey();
    // A player without stored extras gets a packed default record, so both cases go through the
    // same unpacking.
    const std::string text =
        eng::PlayerPrefs::HasKey(key) ? eng::PlayerPrefs::GetString(key) : LocalSaveDat().ToCompressDat();
    auto dat = LocalSaveDat::FromCompressDat(text);
    if (dat) {
        localDat = *dat;
    } else {
        eng::Log::Warning("LocalSaveMgr: the stored extras do not unpack (", dat.error(), "); starting afresh");
        localDat = LocalSaveDat();
    }
    ResetDate_everyDay();
}

void LocalSaveMgr::Save() { eng::PlayerPrefs::SetString(PlayerKey(), localDat.ToCompressDat()); }

void LocalSaveMgr::ResetDate_everyDay() {
    const eng::DateTime now = eng::Clock::Now();
    // A differing date is enough, also an earlier one after the clock is set back.
    if (localDat.lastLoginTime.Date() == now.Date()) return;
    localDat.lastLoginTime = now;
    localDat.lTime_weaponGirl = now.AddMinutes(30);
    localDat.weaponGirlRefresh = true;
}
