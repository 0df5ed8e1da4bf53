// Normalisation of the record adopted at login: the parts older or fresh records lack, the
// chapter repair, the daily reset on a new calendar day, and the starting kit.
#include <algorithm>
#include <unordered_set>

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/config/GenerateChineseWords.h"
#include "core/app/Global.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"

namespace {
// Beyond this many owned skins the list is known to hold repeats from older saves.
constexpr size_t kSkinListRepairSize = 200;
}  // namespace

void GameDataMgr::DatCalc() {
    GameData& d = gameData;

    // 1. Three cabins for records that lack them.
    if (d.homeDats.size() <= 2) d.homeDats.resize(d.homeDats.size() + 3);

    // 2. Chapter repair, normal copy then hell copy.
    const int hell = d.isHellChapter();
    d.set_isHellChapter(0);
    RepairChapterCopy();
    d.set_isHellChapter(1);
    RepairChapterCopy();
    d.set_isHellChapter(hell);

    // 3. Daily reset on a new calendar day (a clock set back counts as one too).
    if (d.lastLoginTime.Date() != eng::Clock::Now().Date()) DailyReset();

    // Every login of the day is counted here, the one place that runs at each login.
    ++d.loginTimes_every;
    if (d.loginTimes_every > 4) SendAnalytics(29, false);
    if (d.loginTimes_every > 9) SendAnalytics(30, false);

    // 4. Repeated skin ids go, the first of each staying in place.
    if (d.hadRoleSkins.size() > kSkinListRepairSize) {
        std::unordered_set<int> seen;
        std::erase_if(d.hadRoleSkins, [&](int id) { return !seen.insert(id).second; });
    }

    // 5. The default styles are always owned.
    if (!HadBloodBar(0)) UnlockBloodBar(0);
    if (!HadFootprint(0)) UnlockFootprint(0);

    // 6. Each hero wears its default skin until told otherwise.
    if (d._roleSkinInUse.empty()) {
        d._roleSkinInUse.resize(GameData::kHeroCount);
        for (int hero = 0; hero < GameData::kHeroCount; ++hero) d._roleSkinInUse[static_cast<size_t>(hero)] = hero * 100;
    }

    // 7. A name for the nameless.
    if (d.nickName.empty()) d.nickName = GenerateChineseWords::GenerateChineseWord(5);

    // 8. The starting kit, for a record that owns no equipment at all.
    const bool wearsNothing =
        std::none_of(d.equipUsed.begin(), d.equipUsed.end(), [](const std::optional<EquipDat>& s) { return s; });
    if (d.equipDatPool.empty() && wearsNothing) {
        d.set_ticket(20);
        UnlockHero(0);
        GetEquip(2001, 1);
        const EquipDat first = d.equipDatPool.back();
        UseEquip(first, 0);
        for (int item : {1001, 1005, 1003, 1008}) GetHomeEditItem(item).count = 2;
        GetHomeEditItem(2004).count = 4;
        d.set_language(eng::Device::systemLanguage());
        d.set_coin(500);
        d.set_energyBall(10);
        d.set_upgradeMaterial_clothes(1);
        d.set_upgradeMaterial_gloves(1);
        d.set_upgradeMaterial_pet(1);
        d.set_upgradeMaterial_weapon(1);
    }

    // A preview saved by chance leaves no unowned hero or skin selected.
    DropUnownedSelection();

    // 9. The reward track is open to every player on both rows: a record of another track
    // version starts this one at day 1.
    if (d.giftRollVersion_purchased != Global::giftRollVersion) {
        d.giftRollVersion_purchased = Global::giftRollVersion;
        d.haveGiftRoll_vip = true;
        d.haveGiftRoll_svip = true;
        d.getProgress_vipGiftRoll = 1;
        d.getProgress_svipGiftRoll = 1;
    }
}

void GameDataMgr::RepairChapterCopy() {
    GameData& d = gameData;
    if (d.unlockChapter() < kChapterCount && d.maxPassChapter_com() == kChapterCount) {
        d.set_unlockChapter(d.maxPassChapter_com() + 1);
        d.set_passFloor(0);
    }
}

void GameDataMgr::DailyReset() {
    GameData& d = gameData;
    const eng::DateTime now = eng::Clock::Now();

    Global::ClearLocalSave();
    d.lastLoginTime = now;
    ++d.totalLoginDays;

    // Retention, each once per install.
    const int days = (now - d.installTime).Days();
    if (now.Day() != d.installTime.Day() && days <= 1) SendAnalytics(4, false);
    if (days <= 5 && d.totalLoginDays >= 4) SendAnalytics(5, false);
    if (days <= 13 && d.totalLoginDays >= 8) SendAnalytics(6, false);
    if (days <= 29 && d.totalLoginDays >= 16) SendAnalytics(7, false);
    if (d.totalLoginDays >= 31) SendAnalytics(8, false);

    d.videoTime_everyDay = 0;
    d.activeTime_every = 0;
    d.loginTimes_every = 0;
    d.getEnergy_today = 0;
    d.getEquip_today_home = 0;
    d.set_freeF5_homePlayers(1);
    d.videoGoldTimes_equipUpgrade = 3;
    d.videoGoldTimes_talent = 1;
    d.set_dartfall_activityTimes(2);
    d.getTicket_videoTimes = 5;
    d.specialLotteryTimes = 5;
    d.set_gift_geted(false);
    d.set_sharePrize(true);

    // The login-reward week moves on only past a claimed day; an unclaimed day is offered again.
    if (d.loginRewardGeted()) {
        d.set_loginRewardGeted(false);
        ++d.loginDay;
        if (d.loginDay >= 8) {
            d.loginDay = 1;
            d.loginDay_Week += 7;
            if (d.loginDay_Week >= static_cast<int>(ConfigLoadMgr::loginRewardCongigMgr.list.size())) d.loginDay_Week = 0;
        }
    }

    d.taskRewardGeted = false;
    d.taskTotalPrograss = 0;
    d.tasksPrograss.fill(0);
    DrawTasks();
}

void GameDataMgr::DrawTasks() {
    std::vector<int> ids;
    ids.reserve(ConfigLoadMgr::taskConfigMgr.list.size());
    for (const TaskConfig& row : ConfigLoadMgr::taskConfigMgr.list) ids.push_back(row.id);
    gameData.tasksId.fill(0);  // slots beyond the table's rows stay empty
    for (int& slot : gameData.tasksId) {
        if (ids.empty()) break;
        const int pick = eng::Random::Range(0, static_cast<int>(ids.size()));
        slot = ids[static_cast<size_t>(pick)];
        ids.erase(ids.begin() + pick);
    }
}

void GameDataMgr::DropUnownedSelection() {
    GameData& d = gameData;
    if (d.roleID() != 0 && !HadHero(d.roleID())) d.set_roleID(0);
    for (size_t hero = 0; hero < d._roleSkinInUse.size(); ++hero) {
        const int defaultSkin = static_cast<int>(hero) * 100;
        if (!HadSkin(d._roleSkinInUse[hero]) && HadSkin(defaultSkin)) d._roleSkinInUse[hero] = defaultSkin;
    }
}
