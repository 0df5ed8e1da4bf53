#pragma once
// The ranked ladder's manager, one instance under the app root. Built so far: the kind of the
// next match and the season in force.
//
// Season in force, found once per app run when the manager starts: the PvPConfig rows are
// walked from the last towards the first, and the first whose start_time is strictly earlier
// than the local time now is the season (its id, its row, its start plus `duration` days as the
// end). With no row started, currentSeason stays 0. A start_time that does not parse is logged
// and skipped.
#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

struct PvPConfig;

// A practice match or a ranked one. The matching panel sets it before it fills the participants
// (GameMgr::SetVirtualPlayerDat reads it).
enum class PvpModel { Test = 0, Normal = 1 };

class PvpMgr : public eng::Component {
public:
    static PvpMgr* Instance() { return _instance.get(); }

    static inline PvpModel pvpModel = PvpModel::Normal;

    int currentSeason() const { return _currentSeason; }
    const PvPConfig* seasonConfig() const { return _seasonConfig; }
    const eng::DateTime& seasonEndTime() const { return _seasonEndTime; }

    // The season in force now (also run when the manager starts).
    void FindSeason();

    void Awake() override { _instance = this; }
    void Start() override { FindSeason(); }

private:
    int _currentSeason = 0;
    const PvPConfig* _seasonConfig = nullptr;
    eng::DateTime _seasonEndTime;
    static inline eng::ObjectPtr<PvpMgr> _instance;
};
