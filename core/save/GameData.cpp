/*
 * Fills a fresh record, changes its values with notice to listeners, and packs it to text and
 * back. The setters store first and then send a GameDataMgr event, so a listener that reads the
 * record sees the new value. Some events are shared, for example by both box keys and by the four
 * upgrade materials, so a listener must read the values to learn which one moved. Hero stats
 * combine the selected hero's config row with its level.
 */
#include "core/save/GameData.h"

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/save/SaveForms.h"
#include "core/save/ZIP.h"
#include "engine/platform/Clock.h"

GameData::GameData() {
    // The array has no initialiser of its own, so its values would be indeterminate without this.
    // Levels count from 1, which the stat formulas below rely on.
    _roleLv.fill(1);
    hadRoleSkins.reserve(kHeroCount);
    // The default skins 0, 100 and so on up to 3900 are in the list from the start, although
    // roleState still marks no hero as owned.
    for (int hero = 0; hero < kHeroCount; ++hero) hadRoleSkins.push_back(hero * 100);
    // One clock reading serves all the stamps, so they agree with each other to the tick.
    const eng::DateTime now = eng::Clock::Now();
    installTime = now;
    freeTime_skinBox = now.AddHours(6);
    freeTime_gold = now.AddDays(1);
    freeTime_obsidian = now.AddDays(3);
    last_getOfflineEarnings_time = now;
    last_calcOfflineCoin_time = now;
    last_calcOfflineMatrial_time = now;
}

void GameData::set_language(eng::SystemLanguage value) {
    _language = value;
    GameDataMgr::eventLanguage.SendEvent();
}

void GameData::set_ticket(int value) {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    // Without a manager instance the default cap stands in, so a record can be changed on its own.
    const int limit = mgr ? mgr->ticketLimit : GameDataMgr::kDefaultTicketLimit;
    // This has to come before the store, since it compares the old count with the new one. If the
    // cap were 20, going from 20 to 19 would stamp the time, but 19 to 18 or 25 to 19 would not.
    if (_ticket == limit && value < _ticket) lastTicketTime = eng::Clock::Now();
    _ticket = value;
    GameDataMgr::eventTicket.SendEvent();
}

void GameData::set_skinChips(int value) {
    _skinChips = value;
    GameDataMgr::eventSkinChip.SendEvent();
}

void GameData::set_coin(int value) {
    _coin = value;
    GameDataMgr::eventCoin.SendEvent();
}

void GameData::set_diamond(int value) {
    _diamond = value;
    GameDataMgr::eventDiamond.SendEvent();
}

void GameData::set_boxKey_gold(int value) {
    _boxKey_gold = value;
    GameDataMgr::eventBoxKey.SendEvent();
}

void GameData::set_boxKey_obsidian(int value) {
    _boxKey_obsidian = value;
    GameDataMgr::eventBoxKey.SendEvent();
}

void GameData::set_upgradeMaterial_weapon(int value) {
    _upgradeMaterial_weapon = value;
    GameDataMgr::eventUpgradeMaterial.SendEvent();
}

void GameData::set_upgradeMaterial_clothes(int value) {
    _upgradeMaterial_clothes = value;
    GameDataMgr::eventUpgradeMaterial.SendEvent();
}

void GameData::set_upgradeMaterial_gloves(int value) {
    _upgradeMaterial_gloves = value;
    GameDataMgr::eventUpgradeMaterial.SendEvent();
}

void GameData::set_upgradeMaterial_pet(int value) {
    _upgradeMaterial_pet = value;
    GameDataMgr::eventUpgradeMaterial.SendEvent();
}

void GameData::set_energyBall(int value) {
    _energyBall = value;
    GameDataMgr::eventEnergyBall.SendEvent();
}

// Switching the mode also changes what passFloor and the other chapter properties return, and this
// event is the only signal of that. Any value other than 1 counts as normal mode.
void GameData::set_isHellChapter(int value) {
    _isHellChapter = value;
    GameDataMgr::eventHellChapter.SendEvent();
}

// The conditional yields a reference to one of the two members, so the mode must be set before the
// value is assigned.
void GameData::set_passFloor(int value) {
    (IsHell() ? _passFloor_hell : _passFloor) = value;
    GameDataMgr::eventPassFloor.SendEvent();
}

void GameData::set_passFloorReward_geted(int value) {
    (IsHell() ? _passFloorReward_geted_hell : _passFloorReward_geted) = value;
    GameDataMgr::eventPassFloor.SendEvent();
}

void GameData::set_roleID(int value) {
    _roleID = value;
    GameDataMgr::eventRole.SendEvent();
}

void GameData::RoleLvSet(int heroId, int lv) {
    if (!ValidHero(heroId)) return;
    _roleLv[static_cast<size_t>(heroId)] = lv;
    GameDataMgr::eventRoleLv.SendEvent();
}

int GameData::RoleLvGet(int heroId) const { return ValidHero(heroId) ? _roleLv[static_cast<size_t>(heroId)] : 0; }

void GameData::RoleSkinSet(int heroId, int skinId) {
    // The skin list can be empty or shorter than the hero count, so a valid hero id may still lie
    // past its end. Such a call changes nothing and sends no event.
    if (!ValidHero(heroId) || static_cast<size_t>(heroId) >= _roleSkinInUse.size()) return;
    _roleSkinInUse[static_cast<size_t>(heroId)] = skinId;
    GameDataMgr::eventRole.SendEvent();
}

int GameData::RoleSkinGet(int heroId) const {
    // The 0 returned here means no entry, but it is also the id of hero 0's default skin.
    if (!ValidHero(heroId) || static_cast<size_t>(heroId) >= _roleSkinInUse.size()) return 0;
    return _roleSkinInUse[static_cast<size_t>(heroId)];
}

int GameData::roleHp() const {
    const RoleConfig* row = ConfigLoadMgr::roleConfigMgr.GetData(_roleID);
    // With hp 100, hpUpgrade 20 and level 3 this gives 100 + 20 * 2 = 140; at level 1 it is the
    // plain base value.
    return row ? row->hp + row->hpUpgrade * (HeroLevel() - 1) : 0;
}

int GameData::roleAttack() const {
    const RoleConfig* row = ConfigLoadMgr::roleConfigMgr.GetData(_roleID);
    return row ? row->attack + row->attackUpgrade * (HeroLevel() - 1) : 0;
}

void GameData::set_dartfall_activityTimes(int value) {
    _dartfall_activityTimes = value;
    GameDataMgr::eventActivityTimes.SendEvent();
}

void GameData::set_gift_geted(bool value) {
    _gift_geted = value;
    GameDataMgr::eventGiftGet.SendEvent();
}

void GameData::set_sharePrize(bool value) {
    _sharePrize = value;
    GameDataMgr::eventSharePrize.SendEvent();
}

void GameData::set_freeF5_homePlayers(int value) {
    _freeF5_homePlayers = value;
    GameDataMgr::eventFreeF5HomePlayers.SendEvent();
}

void GameData::set_loginRewardGeted(bool value) {
    _loginRewardGeted = value;
    GameDataMgr::eventLoginRewardGet.SendEvent();
}

void GameData::set_pvp_star(int value) {
    _pvp_star = value;
    GameDataMgr::eventDanAndStar.SendEvent();
}

void GameData::set_pvp_ticket(int value) {
    _pvp_ticket = value;
    GameDataMgr::eventPvpTicket.SendEvent();
}

std::string GameData::ToCompressDat() const { return ZIP::CompressStringToString(SaveForms::ToJson(*this)); }

eng::Result<GameData> GameData::FromCompressDat(std::string_view text) {
    auto json = ZIP::DecompressStringToString(text);
    // A text that does not unpack stops here with the unpacking error, before any JSON is read.
    if (!json) return eng::Result<GameData>::Fail(json.error());
    return SaveForms::GameDataFromJson(*json);
}
