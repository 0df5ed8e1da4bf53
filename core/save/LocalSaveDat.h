#pragma once
// Per-player extras kept on the device beside the save record, in the preference store under
// the player's id, as packed data text.
#include <string>
#include <string_view>

#include "engine/codec/Result.h"
#include "engine/platform/DateTime.h"

class LocalSaveDat {
public:
    eng::DateTime lastLoginTime;     // the day of the extras' last daily reset
    eng::DateTime lTime_weaponGirl;  // kept for the time-limited equipment seller
    bool weaponGirlRefresh = false;  // the seller's refresh flag

    std::string ToCompressDat() const;
    static eng::Result<LocalSaveDat> FromCompressDat(std::string_view text);
};
