#pragma once
// The player's whole persistent record. GameDataMgr owns the one live record; every part of the
// game reads and changes it there. Values behind a property raise a GameDataMgr change event
// when set (after storing, also when the value did not change; setters never clamp). The
// chapter properties read and write the normal or the hell copy according to isHellChapter.
//
// The record is stored whole, by member name: as XML in the local file and as JSON in the
// packed data text (see VisitStored for the members and their order).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/save/AttentionDataInfo.h"
#include "core/save/EquipDat.h"
#include "core/save/GoodsDat.h"
#include "core/save/HomeDat.h"
#include "engine/codec/Result.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "online/ChallengeLog.h"

class GameData {
public:
    static constexpr int kHeroCount = 40;
    static constexpr int kTalentCount = 9;
    static constexpr int kTaskCount = 3;
    static constexpr int kEquipSlots = 10;

    // A fresh record: the defaults below, the creation-time stamps set to now.
    GameData();

    // ---- identity and account ----
    std::string key;       // the device's unique identifier
    std::string nickName;  // replaced by a random name at the next normalisation when empty
    bool nameSet = false;  // the player has chosen the name
    std::string account;   // stored but never set: the account in use lives in the preferences
    std::string account_email;
    std::string account_password;  // never written to either stored form
    int64_t playerId = 0;          // the server's id; also the key of the per-player extras

    eng::SystemLanguage language() const { return _language; }
    void set_language(eng::SystemLanguage value);

    // ---- player level and currencies ----
    int userLv() const { return _userLv; }
    void set_userLv(int value) { _userLv = value; }
    int userExp() const { return _userExp; }
    void set_userExp(int value) { _userExp = value; }
    int userMaxHp = 0;
    int userMaxAttack = 0;

    int ticket() const { return _ticket; }
    // Dropping from exactly the cap (GameDataMgr.ticketLimit) first stamps lastTicketTime: the
    // regeneration clock starts when the count leaves the cap. From above the cap it keeps its
    // old value, so the next catch-up counts from there.
    void set_ticket(int value);
    eng::DateTime lastTicketTime;

    int skinChips() const { return _skinChips; }
    void set_skinChips(int value);
    int coin() const { return _coin; }
    void set_coin(int value);
    int diamond() const { return _diamond; }
    void set_diamond(int value);
    int boxKey_gold() const { return _boxKey_gold; }
    void set_boxKey_gold(int value);
    int boxKey_obsidian() const { return _boxKey_obsidian; }
    void set_boxKey_obsidian(int value);
    int upgradeMaterial_weapon() const { return _upgradeMaterial_weapon; }
    void set_upgradeMaterial_weapon(int value);
    int upgradeMaterial_clothes() const { return _upgradeMaterial_clothes; }
    void set_upgradeMaterial_clothes(int value);
    int upgradeMaterial_gloves() const { return _upgradeMaterial_gloves; }
    void set_upgradeMaterial_gloves(int value);
    int upgradeMaterial_pet() const { return _upgradeMaterial_pet; }
    void set_upgradeMaterial_pet(int value);
    int energyBall() const { return _energyBall; }
    void set_energyBall(int value);

    // ---- chapters: a normal and a hell copy ----
    int maxRecord = 0;
    int currentChapter = 1;
    int _unlockChapter = 1;
    int _passFloor = 0;
    int _passFloorReward_geted = 0;
    int maxPassChapter = 0;
    int maxRecord_hell = 0;
    int currentChapter_hell = 1;
    int _unlockChapter_hell = 1;
    int _passFloor_hell = 0;
    int _passFloorReward_geted_hell = 0;
    int maxPassChapter_hell = 0;

    // 0 normal mode, 1 hell mode.
    int isHellChapter() const { return _isHellChapter; }
    void set_isHellChapter(int value);
    int maxPassChapter_com() const { return IsHell() ? maxPassChapter_hell : maxPassChapter; }
    void set_maxPassChapter_com(int value) { (IsHell() ? maxPassChapter_hell : maxPassChapter) = value; }
    int unlockChapter() const { return IsHell() ? _unlockChapter_hell : _unlockChapter; }
    void set_unlockChapter(int value) { (IsHell() ? _unlockChapter_hell : _unlockChapter) = value; }
    int passFloor() const { return IsHell() ? _passFloor_hell : _passFloor; }
    void set_passFloor(int value);
    int passFloorReward_geted() const { return IsHell() ? _passFloorReward_geted_hell : _passFloorReward_geted; }
    void set_passFloorReward_geted(int value);

    // ---- heroes and cosmetics ----
    int roleID() const { return _roleID; }
    void set_roleID(int value);
    int roleState = 0;  // owned heroes, bit n for hero n
    // The skin each hero wears, by hero id; empty until the normalisation fills it.
    std::vector<int> _roleSkinInUse;
    // Owned skin ids in the order gained; a hero's default skin is its id x 100.
    std::vector<int> hadRoleSkins;

    // Hero levels (ids 0 to 39); never stored, so all 1 after every load.
    void RoleLvSet(int heroId, int lv);
    int RoleLvGet(int heroId) const;
    void RoleSkinSet(int heroId, int skinId);
    int RoleSkinGet(int heroId) const;
    // The selected hero's base stats from its RoleConfig row; 0 without a row.
    int roleHp() const;
    int roleAttack() const;

    int bloodBarID() const { return _bloodBarID; }
    void set_bloodBarID(int value) { _bloodBarID = value; }
    int bloodBarState = 0;
    int footprintID() const { return _footprintID; }
    void set_footprintID(int value) { _footprintID = value; }
    int footprintState = 0;
    std::array<int, kTalentCount> talentLv{};

    // ---- equipment: a piece is either worn in a slot or in the pool ----
    std::array<std::optional<EquipDat>, kEquipSlots> equipUsed;
    std::vector<EquipDat> equipDatPool;
    int equipRankType = 0;

    // ---- daily tasks, login and daily counters ----
    std::array<int, kTaskCount> tasksId{};
    std::array<int, kTaskCount> tasksPrograss{};
    int taskTotalPrograss = 0;
    bool taskRewardGeted = false;

    int dartfall_activityTimes() const { return _dartfall_activityTimes; }
    void set_dartfall_activityTimes(int value);
    int getTicket_videoTimes = 0;
    int specialLotteryTimes = 0;
    int videoGoldTimes_equipUpgrade = 3;
    int videoGoldTimes_talent = 1;
    bool _gift_geted = false;
    bool gift_geted() const { return _gift_geted; }
    void set_gift_geted(bool value);
    bool sharePrize() const { return _sharePrize; }
    void set_sharePrize(bool value);
    int freeF5_homePlayers() const { return _freeF5_homePlayers; }
    void set_freeF5_homePlayers(int value);
    int getEnergy_today = 0;
    int getEquip_today_home = 0;
    int videoTime_everyDay = 0;
    int videoDays_continue = 0;
    eng::DateTime lastVideoTime;
    int activeTime_every = 0;
    int loginTimes_every = 0;
    eng::DateTime lastLoginTime;
    eng::DateTime installTime;
    int totalLoginDays = 0;
    int loginDay = 1;
    bool _loginRewardGeted = false;
    bool loginRewardGeted() const { return _loginRewardGeted; }
    void set_loginRewardGeted(bool value);
    int loginDay_Week = 0;
    eng::DateTime freeTime_skinBox;
    eng::DateTime freeTime_gold;
    eng::DateTime freeTime_obsidian;
    bool teachFinish = false;
    int faillTimes = 0;

    // ---- offline earnings ----
    eng::DateTime last_getOfflineEarnings_time;
    eng::DateTime last_calcOfflineCoin_time;
    eng::DateTime last_calcOfflineMatrial_time;
    std::vector<GoodsDat> offlineDats;

    // ---- ranked ladder ----
    int pvp_dan() const { return _pvp_dan; }
    void set_pvp_dan(int value) { _pvp_dan = value; }
    int pvp_star() const { return _pvp_star; }
    void set_pvp_star(int value);
    int pvp_ticket() const { return _pvp_ticket; }
    void set_pvp_ticket(int value);
    int lastSeason = 0;
    int lastSeasonDan = 1;
    int lastSeasonStar = 1;

    // ---- home ----
    int homeLv() const { return _homeLv; }
    void set_homeLv(int value) { _homeLv = value; }
    int homeExp() const { return _homeExp; }
    void set_homeExp(int value) { _homeExp = value; }
    int guardMaxLv = 1;
    int guardCount = 0;
    std::vector<HomeDat> homeDats;
    std::vector<HomeEditEleDat> homeEditDat;
    std::vector<ChallengeLog> challengeLogs;
    std::vector<AttentionDataInfo> attentionDataInfos;  // at most 20, by homeLv high to low

    // ---- 30-day reward track ----
    int getProgress_svipGiftRoll = 1;
    int getProgress_vipGiftRoll = 1;
    int giftRollVersion_purchased = 0;  // the track version bought (Global.giftRollVersion)
    bool haveGiftRoll_vip = false;
    bool haveGiftRoll_svip = false;

    // The record as packed data text (Base64 of BZip2 of its UTF-8 JSON).
    std::string ToCompressDat() const;
    // A record read back from packed data text; absent members keep their defaults.
    static eng::Result<GameData> FromCompressDat(std::string_view text);

    // ---- stored members ----
    // A text stored as empty whatever it holds; read back as stored.
    template <class T>
    struct Secret {
        T& value;
    };
    // A list that is "none" while empty: left out of the XML, null in the JSON.
    template <class T>
    struct Nullable {
        T& value;
    };
    // A value computed from the record: written to the JSON only, ignored on reading.
    struct Computed {
        int value;
    };
    template <class T>
    static Secret<T> MakeSecret(T& value) { return {value}; }
    template <class T>
    static Nullable<T> MakeNullable(T& value) { return {value}; }

    // Calls v(name, member) for every stored member in the stored order: the public fields,
    // then the properties (private values appear only under their property's name). Chapter
    // properties hand over the copy chosen by isHellChapter at the time of the call, which
    // comes after isHellChapter itself, so a reader fills both copies exactly.
    template <class Self, class V>
    static void VisitStored(Self& d, V& v);

private:
    bool IsHell() const { return _isHellChapter == 1; }
    static bool ValidHero(int heroId) { return heroId >= 0 && heroId < kHeroCount; }
    int HeroLevel() const { return ValidHero(_roleID) ? _roleLv[static_cast<size_t>(_roleID)] : 1; }

    eng::SystemLanguage _language = eng::SystemLanguage::English;
    int _userLv = 1;
    int _userExp = 0;
    int _ticket = 0;
    int _skinChips = 0;
    int _coin = 0;
    int _diamond = 0;
    int _boxKey_gold = 0;
    int _boxKey_obsidian = 0;
    int _upgradeMaterial_weapon = 0;
    int _upgradeMaterial_clothes = 0;
    int _upgradeMaterial_gloves = 0;
    int _upgradeMaterial_pet = 0;
    int _energyBall = 0;
    int _isHellChapter = 0;
    int _roleID = 0;
    std::array<int, kHeroCount> _roleLv;
    int _bloodBarID = 0;
    int _footprintID = 0;
    int _dartfall_activityTimes = 2;
    bool _sharePrize = true;
    int _freeF5_homePlayers = 1;
    int _pvp_dan = 1;
    int _pvp_star = 1;
    int _pvp_ticket = 3;
    int _homeLv = 1;
    int _homeExp = 0;
};

template <class Self, class V>
void GameData::VisitStored(Self& d, V& v) {
    // Public fields.
    v("key", d.key);
    v("lastSeason", d.lastSeason);
    v("lastSeasonDan", d.lastSeasonDan);
    v("lastSeasonStar", d.lastSeasonStar);
    v("nameSet", d.nameSet);
    v("nickName", d.nickName);
    v("userMaxHp", d.userMaxHp);
    v("userMaxAttack", d.userMaxAttack);
    v("lastTicketTime", d.lastTicketTime);
    v("maxRecord", d.maxRecord);
    v("currentChapter", d.currentChapter);
    v("_unlockChapter", d._unlockChapter);
    v("_passFloor", d._passFloor);
    v("_passFloorReward_geted", d._passFloorReward_geted);
    v("maxPassChapter", d.maxPassChapter);
    v("maxRecord_hell", d.maxRecord_hell);
    v("currentChapter_hell", d.currentChapter_hell);
    v("_unlockChapter_hell", d._unlockChapter_hell);
    v("_passFloor_hell", d._passFloor_hell);
    v("_passFloorReward_geted_hell", d._passFloorReward_geted_hell);
    v("maxPassChapter_hell", d.maxPassChapter_hell);
    v("talentLv", d.talentLv);
    v("bloodBarState", d.bloodBarState);
    v("footprintState", d.footprintState);
    {
        auto skins = MakeNullable(d._roleSkinInUse);
        v("_roleSkinInUse", skins);
    }
    v("hadRoleSkins", d.hadRoleSkins);
    v("roleState", d.roleState);
    v("equipUsed", d.equipUsed);
    v("equipDatPool", d.equipDatPool);
    v("equipRankType", d.equipRankType);
    v("tasksId", d.tasksId);
    v("tasksPrograss", d.tasksPrograss);
    v("taskTotalPrograss", d.taskTotalPrograss);
    v("taskRewardGeted", d.taskRewardGeted);
    v("getTicket_videoTimes", d.getTicket_videoTimes);
    v("specialLotteryTimes", d.specialLotteryTimes);
    v("freeTime_skinBox", d.freeTime_skinBox);
    v("freeTime_gold", d.freeTime_gold);
    v("freeTime_obsidian", d.freeTime_obsidian);
    v("_gift_geted", d._gift_geted);
    v("lastLoginTime", d.lastLoginTime);
    v("installTime", d.installTime);
    v("totalLoginDays", d.totalLoginDays);
    v("videoTime_everyDay", d.videoTime_everyDay);
    v("videoDays_continue", d.videoDays_continue);
    v("lastVideoTime", d.lastVideoTime);
    v("activeTime_every", d.activeTime_every);
    v("loginTimes_every", d.loginTimes_every);
    v("loginDay", d.loginDay);
    v("_loginRewardGeted", d._loginRewardGeted);
    v("loginDay_Week", d.loginDay_Week);
    v("last_getOfflineEarnings_time", d.last_getOfflineEarnings_time);
    v("last_calcOfflineCoin_time", d.last_calcOfflineCoin_time);
    v("last_calcOfflineMatrial_time", d.last_calcOfflineMatrial_time);
    v("offlineDats", d.offlineDats);
    v("teachFinish", d.teachFinish);
    v("videoGoldTimes_equipUpgrade", d.videoGoldTimes_equipUpgrade);
    v("videoGoldTimes_talent", d.videoGoldTimes_talent);
    v("faillTimes", d.faillTimes);
    v("account_email", d.account_email);
    {
        auto password = MakeSecret(d.account_password);
        v("account_password", password);
    }
    v("account", d.account);
    v("playerId", d.playerId);
    v("guardMaxLv", d.guardMaxLv);
    v("guardCount", d.guardCount);
    v("getEnergy_today", d.getEnergy_today);
    v("getEquip_today_home", d.getEquip_today_home);
    v("homeDats", d.homeDats);
    v("homeEditDat", d.homeEditDat);
    v("challengeLogs", d.challengeLogs);
    v("attentionDataInfos", d.attentionDataInfos);
    v("getProgress_svipGiftRoll", d.getProgress_svipGiftRoll);
    v("getProgress_vipGiftRoll", d.getProgress_vipGiftRoll);
    v("giftRollVersion_purchased", d.giftRollVersion_purchased);
    v("haveGiftRoll_vip", d.haveGiftRoll_vip);
    v("haveGiftRoll_svip", d.haveGiftRoll_svip);

    // Properties, through their private values (no events while storing or reading).
    v("pvp_dan", d._pvp_dan);
    v("pvp_star", d._pvp_star);
    v("pvp_ticket", d._pvp_ticket);
    v("language", d._language);
    v("userLv", d._userLv);
    v("userExp", d._userExp);
    v("ticket", d._ticket);
    v("skinChips", d._skinChips);
    v("isHellChapter", d._isHellChapter);
    v("maxPassChapter_com", d.IsHell() ? d.maxPassChapter_hell : d.maxPassChapter);
    v("unlockChapter", d.IsHell() ? d._unlockChapter_hell : d._unlockChapter);
    v("passFloor", d.IsHell() ? d._passFloor_hell : d._passFloor);
    v("passFloorReward_geted", d.IsHell() ? d._passFloorReward_geted_hell : d._passFloorReward_geted);
    v("coin", d._coin);
    v("diamond", d._diamond);
    v("boxKey_gold", d._boxKey_gold);
    v("boxKey_obsidian", d._boxKey_obsidian);
    v("upgradeMaterial_weapon", d._upgradeMaterial_weapon);
    v("upgradeMaterial_clothes", d._upgradeMaterial_clothes);
    v("upgradeMaterial_gloves", d._upgradeMaterial_gloves);
    v("upgradeMaterial_pet", d._upgradeMaterial_pet);
    v("bloodBarID", d._bloodBarID);
    v("footprintID", d._footprintID);
    v("roleID", d._roleID);
    {
        Computed hp{d.roleHp()};
        v("roleHp", hp);
        Computed attack{d.roleAttack()};
        v("roleAttack", attack);
    }
    v("dartfall_activityTimes", d._dartfall_activityTimes);
    v("gift_geted", d._gift_geted);
    v("loginRewardGeted", d._loginRewardGeted);
    v("sharePrize", d._sharePrize);
    v("homeLv", d._homeLv);
    v("homeExp", d._homeExp);
    v("energyBall", d._energyBall);
    v("freeF5_homePlayers", d._freeF5_homePlayers);
}
