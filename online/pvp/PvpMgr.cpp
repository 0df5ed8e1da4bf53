/*
 * Finds the running season, moves the player up and down the ladder of dans and stars, and
 * remembers which dan rewards were claimed. AddStar and RemoveStar change the record and then go
 * through Changed, which notes the season's position, saves and uploads. FindSeason has to run
 * first, because that note and the reward keys both use _currentSeason.
 */
#include "online/pvp/PvpMgr.h"

#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/SDKEventMgr.h"
#include "online/ServerMgr.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"

namespace {

// The Roman numerals I to V as single characters.
constexpr const char* kNumerals[] = {"\u2160", "\u2161", "\u2162", "\u2163", "\u2164"};

}  // namespace

void PvpMgr::Awake() {
    _instance = this;
    pvpModel = PvpModel::Normal;
}

// ---- the season ----

const PvPConfig* PvpMgr::SeasonAt(const std::vector<PvPConfig>& rows, const eng::DateTime& now) {
    // Walks from the last row back and takes the first one already started, so the rows must be in
    // ascending order of start time. A start equal to now does not count yet. The duration is not
    // looked at, so the result may be a season that has ended. An unreadable start ends the search
    // with no season.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        auto start = eng::DateTime::Parse(it->start_time);
        if (!start) {
            eng::Log::Error("PvpMgr: season ", it->id, " has a start time that does not read: ", it->start_time);
            return nullptr;
        }
        if (start->Ticks() < now.Ticks()) return &*it;
    }
    return nullptr;
}

void PvpMgr::FindSeason() {
    // Cleared first, so that without a season the id is 0 and the end time is the default one.
    _currentSeason = 0;
    _seasonConfig = SeasonAt(ConfigLoadMgr::pvpConfigMgr.list, eng::Clock::Now());
    _seasonEndTime = eng::DateTime();
    if (!_seasonConfig) return;
    _currentSeason = _seasonConfig->id;
    // SeasonAt parsed this start already.
    _seasonEndTime = eng::DateTime::Parse(_seasonConfig->start_time)->AddDays(_seasonConfig->duration);
}

// ---- names and counts ----

int PvpMgr::StarCount_Dan(int dan) {
    // Dans 1 to 5 hold three stars per level, so dan 4 holds 12. Dan 6 has a cap so high that it
    // is practically open-ended.
    switch (dan) {
        case 1: return 3;
        case 2: return 6;
        case 3: return 9;
        case 4: return 12;
        case 5: return 15;
        case 6: return 100000;
        default: return 3;
    }
}

int PvpMgr::StarCountShow(int star) {
    // Maps a running count to the stars of the current group of three: 4 gives 1, 5 gives 2 and 6
    // gives 3. Zero also gives 3.
    const int rest = star % 3;
    return rest == 0 ? 3 : rest;
}

std::string PvpMgr::DanSuffix(int dan, int star) {
    if (dan < 2 || dan > 5 || star < -1) return {};
    // Every three stars lower the numeral by one. In dan 3, stars 1 to 3 give III, 4 to 6 give II
    // and 7 to 9 give I; a tenth star would give 0, and the suffix stays empty.
    const int group = star <= 0 ? 0 : (star - 1) / 3;
    const int numeral = dan - group;
    if (numeral < 1) return {};
    return std::string(" ") + kNumerals[numeral - 1];
}

std::string PvpMgr::DanName(const DanConfig& config, int star) {
    return WordTranslation::GetWord(config.name_wordId) + DanSuffix(config.id, star);
}

// ---- the ladder ----

bool PvpMgr::AddStar() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return false;
    GameData& data = mgr->gameData;
    const int cap = StarCount_Dan(data.pvp_dan());
    if (data.pvp_dan() >= kTopDan && data.pvp_star() >= cap) return false;
    data.set_pvp_star(data.pvp_star() + 1);
    // The star is added before the comparison, so a full dan moves on with the next win: dan 1
    // with 3 stars reaches 4, over its cap of 3, and becomes dan 2 with 1 star.
    if (data.pvp_star() > cap) {
        data.set_pvp_dan(data.pvp_dan() + 1);
        data.set_pvp_star(1);
        const int dan = data.pvp_dan();
        if (dan >= 2 && dan <= kTopDan)
            if (SDKEventMgr* sdk = SDKEventMgr::Instance()) sdk->SendEvent(kPromotionEvent + dan - 2, false);
    }
    Changed(DanAnimation::AddStar);
    return true;
}

bool PvpMgr::RemoveStar() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return false;
    GameData& data = mgr->gameData;
    // The lowest position is dan 1 with 1 star; there nothing is taken, saved or uploaded.
    if (data.pvp_dan() <= 1 && data.pvp_star() <= 1) return false;
    data.set_pvp_star(data.pvp_star() - 1);
    // Losing the last star drops to the dan below with its stars full: dan 3 with 1 star becomes
    // dan 2 with 6.
    if (data.pvp_star() <= 0) {
        data.set_pvp_dan(data.pvp_dan() - 1);
        data.set_pvp_star(StarCount_Dan(data.pvp_dan()));
    }
    Changed(DanAnimation::RemoveStar);
    return true;
}

// The last position is written into the record before Save, so the saved record already contains
// it; the upload comes last.
void PvpMgr::Changed(DanAnimation animation) {
    danAnimation = animation;
    SaveLastInfo();
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->Save(false);
    SaveDatToRank();
}

void PvpMgr::SaveLastInfo() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    data.lastSeason = _currentSeason;
    data.lastSeasonDan = data.pvp_dan();
    data.lastSeasonStar = data.pvp_star();
}

void PvpMgr::SaveDatToRank() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    ServerMgr* server = ServerMgr::Instance();
    if (!mgr || !server) return;
    const std::string account = Global::accountCache();
    if (account.empty()) {
        eng::Log::Warning("PvpMgr: no account stored; the ladder position is not uploaded");
        return;
    }
    const GameData& data = mgr->gameData;
    int combat = 0;
    // Combat is computed from the hero's current health limit and attack. Without a hero the
    // position is still sent, with combat 0.
    const PersonController* hero = GameMgr::PlayerHero();
    if (const Property* stats = hero ? hero->property() : nullptr)
        combat = Global::GetFightValue(stats->hpLimit(), stats->attack());
    else
        eng::Log::Warning("PvpMgr: no hero stats; the position is uploaded with combat 0");
    server->HTTP_ConnectionServer(
        ServerMgr::Url(HttpFunction::RankSend, {account, data.nickName, data.pvp_dan(), data.pvp_star(), combat}), {},
        true);
}

// ---- dan rewards ----

std::string PvpMgr::RewardsKey(int dan) const { return std::to_string(_currentSeason) + std::to_string(dan); }

// The mark is stored under the season followed by the dan, so season 12 and dan 3 use "123". A new
// season therefore begins with all its rewards unclaimed.
void PvpMgr::SetRewardsGeted(int dan) { eng::PlayerPrefs::SetInt(RewardsKey(dan), 1); }

// A key that was never written reads as 0, which means not claimed.
bool PvpMgr::GetRewardsGeted(int dan) const { return eng::PlayerPrefs::GetInt(RewardsKey(dan), 0) == 1; }
