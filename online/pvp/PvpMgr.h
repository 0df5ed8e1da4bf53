#pragma once
// The ranked ladder's manager, one instance under the app root: the player's dan (1 to 6) and
// stars, the star arithmetic of a won or lost ranked match, the dan names, the season in force,
// the once-per-season dan rewards, the kind of the next match and the upload of the ladder
// position to the game server's leaderboard. It owns no panel.
//
// Season in force, found once when the manager starts (an app left running across a start keeps
// the old season): the PvPConfig rows are walked from the last towards the first; the first whose
// start_time ("yyyy/MM/dd HH:mm:ss", local time) is strictly earlier than the local time now is
// the season: its id, its row, its start plus `duration` days as the end. A start_time that does
// not parse ends the walk (logged). With no row started, currentSeason stays 0.
//
// AddStar (a won ranked match, a star won back by video):
//   1. at dan 6 or above with the dan full: nothing changes, nothing is saved or uploaded;
//   2. one star more; past the dan's capacity the next dan with 1 star, and for the new dan 2 to
//      6 the analytics event 31 to 35, once per install;
//   3. danAnimation AddStar, SaveLastInfo, GameDataMgr::Save, SaveDatToRank.
// RemoveStar (a lost ranked match, a quit one):
//   1. at dan 1 or below with 1 star or less: nothing changes, nothing is saved or uploaded;
//   2. one star less; at 0 the dan below, full;
//   3. danAnimation RemoveStar, SaveLastInfo, GameDataMgr::Save, SaveDatToRank.
// Both return whether they changed (and so saved) the ladder.
//
// SaveDatToRank sends saveRole (account in use, nickname, dan, star, combat = the fight value of
// the hero's hpLimit and attack) with the loading panel and no callback: a failed upload changes
// nothing and is not repeated; the next change sends the whole position again. Nothing is sent
// while no account is stored (the row would have no owner).
//
// Dan rewards are claimed per season on the device: the preference key is the decimal season
// followed by the decimal dan (season 12, dan 2: "122"), value 1; a second account on the same
// device shares them.
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

struct DanConfig;
struct PvPConfig;

// Which star animation the ranked page plays the next time it is shown.
enum class DanAnimation { AddStar = 0, RemoveStar = 1, None = 2 };

// A practice match (no star change, numbered opponents) or a ranked one.
enum class PvpModel { Test = 0, Normal = 1 };

class PvpMgr : public eng::Component {
public:
    static PvpMgr* Instance() { return _instance.get(); }

    // The top dan; its capacity is a ceiling for the stars, not a step to another dan.
    static constexpr int kTopDan = 6;
    // Analytics of reaching dan 2 (31) to dan 6 (35).
    static constexpr int kPromotionEvent = 31;

    // ---- state ----
    // The kind of the match being prepared or played: set by the ranked page's start buttons,
    // read by the matching panel, the opponents' set-up and the ranked settlement. Normal when
    // a manager wakes.
    static inline PvpModel pvpModel = PvpModel::Normal;
    // Set by each ladder change, read and reset by the ranked page.
    DanAnimation danAnimation = DanAnimation::None;

    // ---- the season ----
    int currentSeason() const { return _currentSeason; }
    // The season's row; null when no season has started.
    const PvPConfig* seasonConfig() const { return _seasonConfig; }
    const eng::DateTime& seasonEndTime() const { return _seasonEndTime; }
    // The season in force at `now` among `rows` (walk above); null when none has started.
    static const PvPConfig* SeasonAt(const std::vector<PvPConfig>& rows, const eng::DateTime& now);
    // Sets the season fields from the loaded table and the local clock.
    void FindSeason();

    // ---- names and counts ----
    // Stars that fill a dan: 3, 6, 9, 12, 15 for dans 1 to 5, 100000 for dan 6, else 3.
    static int StarCount_Dan(int dan);
    // Lit icons of a three-icon display: star modulo 3, 3 for a remainder of 0.
    static int StarCountShow(int star);
    // The dan's word followed, for dans 2 to 5, by " " and the Roman numeral dan - group, the
    // stars grouped in threes (0 and -1 count as group 0; beyond the dan's last group, or below
    // -1, no suffix).
    static std::string DanName(const DanConfig& config, int star);
    static std::string DanSuffix(int dan, int star);

    // ---- the ladder ----
    bool AddStar();
    bool RemoveStar();
    // lastSeason, lastSeasonDan, lastSeasonStar = the season, dan and stars now.
    void SaveLastInfo();
    void SaveDatToRank();

    // ---- dan rewards ----
    std::string RewardsKey(int dan) const;
    void SetRewardsGeted(int dan);
    bool GetRewardsGeted(int dan) const;

    void Awake() override;
    void Start() override { FindSeason(); }

private:
    // After a change: the animation, the season's mark, the save and the upload.
    void Changed(DanAnimation animation);

    int _currentSeason = 0;
    const PvPConfig* _seasonConfig = nullptr;
    eng::DateTime _seasonEndTime;
    static inline eng::ObjectPtr<PvpMgr> _instance;
};
