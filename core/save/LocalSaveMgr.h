#pragma once
// Keeps the per-player extras (LocalSaveDat) in the preference store under the decimal player
// id. Loaded after each adoption of the server's record; stored after each upload the server
// confirms, so the extras on the device follow the last confirmed upload.
#include <string>

#include "core/save/LocalSaveDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class LocalSaveMgr : public eng::Component {
public:
    static LocalSaveMgr* Instance() { return _instance.get(); }

    LocalSaveDat localDat;

    // Reads the extras of the current player (a fresh record when there are none or they do
    // not unpack), then runs the daily reset.
    void LoadDat();
    // Writes the extras under the current player's key.
    void Save();
    // On a new calendar day: lastLoginTime now, the seller's time 30 minutes on, its refresh set.
    void ResetDate_everyDay();

    void Awake() override { _instance = this; }

private:
    static std::string PlayerKey();

    static inline eng::ObjectPtr<LocalSaveMgr> _instance;
};
