/*
 * Picks the current ladder season by walking the configured rows backwards, which relies on later
 * rows starting later.
 */
#include "online/PvpMgr.h"

#include "core/config/ConfigLoadMgr.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

void PvpMgr::FindSeason() {
    _currentSeason = 0;
    _seasonConfig = nullptr;
    const eng::DateTime now = eng::Clock::Now();
    const auto& rows = ConfigLoadMgr::pvpConfigMgr.list;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        auto start = eng::DateTime::Parse(it->start_time);
        if (!start) {
            eng::Log::Error("PvpMgr: season ", it->id, " has a start time that does not read: ", it->start_time);
            continue;
        }
        if (start->Ticks() < now.Ticks()) {
            // This points into the config list itself, so it holds only while that list is not
            // rebuilt.
            _seasonConfig = &*it;
            _currentSeason = it->id;
            // A start on 1 March with a duration of 30 ends on 31 March.
            _seasonEndTime = start->AddDays(it->duration);
            return;
        }
    }
}
