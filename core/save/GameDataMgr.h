#pragma once
// The single owner of the save record and the only way goods, equipment, heroes and cosmetics
// enter it. It loads the configuration tables when it wakes, grants goods by id, answers price
// checks (and tells the player what is missing), keeps worn and owned equipment, counts daily
// task progress, keeps the home-item stock and the follow list, stores the record in the local
// file and on the game server (Save), and adopts the server's copy at login (SetDat).
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/Configs.h"
#include "core/events/FreeEventListener.h"
#include "core/save/GameData.h"
#include "core/config/WordTranslation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class SDKEventMgr;

// Kinds of daily task (TaskConfig.type).
enum class TaskType {
    EquipSynth = 1,
    KillEnemy = 2,
    EquipUpgrade = 3,
    KillBoss = 4,
    FinishChapter = 5,
    GetSkill = 6,
    ReturnHpLimit = 7,
    GetEquip = 8,
};

class GameDataMgr : public eng::Component {
public:
    static constexpr int kDefaultTicketLimit = 20;
    static constexpr int kAttentionLimit = 20;
    static constexpr int kChapterCount = 6;  // chapters of the world map

    static GameDataMgr* Instance() { return _instance.get(); }

    // ---- change events of the record ----
    static inline FreeEventListener eventUserExp;
    static inline FreeEventListener eventTicket;
    static inline FreeEventListener eventSkinChip;
    static inline FreeEventListener eventCoin;
    static inline FreeEventListener eventDiamond;
    static inline FreeEventListener eventEnergyBall;
    static inline FreeEventListener eventBoxKey;
    static inline FreeEventListener eventRole;
    static inline FreeEventListener eventRoleLv;
    static inline FreeEventListener eventHellChapter;
    static inline FreeEventListener eventGetEquip;
    static inline FreeEventListener eventUseEquip;
    static inline FreeEventListener eventTaskPrograss;
    static inline FreeEventListener eventLoginRewardGet;
    static inline FreeEventListener eventUpgradeMaterial;
    static inline FreeEventListener eventPassFloor;
    // The word table's language event, so that every shown word follows the record's language.
    static inline FreeEventListener& eventLanguage = WordTranslation::LanguageEvent();
    static inline FreeEventListener eventGiftGet;
    static inline FreeEventListener eventActivityTimes;
    static inline FreeEventListener eventGiftRefresh;
    static inline FreeEventListener eventPvpTicket;
    static inline FreeEventListener eventDanAndStar;
    static inline FreeEventListener eventSharePrize;
    static inline FreeEventListener eventAttention;
    static inline FreeEventListener eventFreeF5HomePlayers;
    static inline FreeEventListener eventGiftRoll;

    // ---- state ----
    GameData gameData;
    // Each hero's RoleSkinConfig rows, in table order.
    std::map<int, std::vector<const RoleSkinConfig*>> roleSkins;
    int ticketLimit = kDefaultTicketLimit;  // tickets regenerate up to here
    int ticketReturnTime = 10;              // minutes per regenerated ticket
    std::string dataFileName = "Save.dat";
    bool newLock = false;  // a won run unlocked the next chapter; the world map clears it
    eng::ObjectPtr<SDKEventMgr> sdkEvent;  // the analytics hub (SDKEventMgr.Instance when unset)

    void Awake() override;

    // ---- goods ----
    void GetGoods(int goodsId, int count);
    void GetGoods(const GoodsDat& goods);
    // Each pair in order (arrays and lists alike).
    void GetGoods(std::span<const GoodsDat> goods);

    // ---- price checks: true when the amount is lacking; they never change the record ----
    bool LackOfCoin(int count, bool prompt);
    bool LackOfDiamond(int count, bool prompt);
    bool LackOfSkinChip(int count, bool prompt);
    bool LackOfAttentionList();

    // ---- equipment (pieces are matched by EquipDat.id) ----
    void GetEquip(int equipId, int lv);
    void GetEquip(const std::vector<int>& equipIds);
    void UseEquip(const EquipDat& dat, int slot);
    int CheckEquipUsePos(const EquipDat& dat) const;
    bool CheckEquipUse(const EquipDat& dat) const { return CheckEquipUsePos(dat) != -1; }
    void DemountEquip(const EquipDat& dat);
    void RemoveEquip(const EquipDat& dat);
    static int GetEquipProperty(const EquipConfig& config, const EquipUpgradeConfig& upgrade, int propertyIndex);

    // ---- heroes and cosmetics (id n is bit n of its mask) ----
    void UnlockHero(int heroId);
    bool HadHero(int heroId) const;
    void UnlockSkin(int skinId);
    bool HadSkin(int skinId) const;
    void UnlockBloodBar(int id);
    bool HadBloodBar(int id) const;
    void UnlockFootprint(int id);
    bool HadFootprint(int id) const;

    // ---- daily tasks ----
    void DoTasks(TaskType taskType, int count);

    // ---- home items ----
    // The stock entry of that item, made (level_base, count 0) when missing.
    HomeEditEleDat& GetHomeEditItem(int itemId);
    int HomeEditItemLv(int itemId) { return GetHomeEditItem(itemId).lv; }
    int HomeEditItemCount(int itemId) { return GetHomeEditItem(itemId).count; }
    // Cells over all cabins whose items include the id (a cell counts once).
    int HomeItemCountInMap(int itemId) const;
    // Items placed in all cells of those cabins.
    static int HomeItemCountInMap(const std::vector<HomeDat>& homes);

    // ---- follow list ----
    bool InAttentionList(int64_t playerId) const;
    void AddAttentionList(const AttentionDataInfo& info);
    void RemoveAttentionList(int64_t playerId);
    // By homeLv from high to low; players of equal level keep their order.
    static void SortOfAttentionList(std::vector<AttentionDataInfo>& list);

    // ---- saving and adopting ----
    // Writes the local file, then, while logged in, uploads the packed record.
    void Save(bool showPrompt);
    void ServerSaveCallback(const std::string& reply);
    // Adopts the server's packed record; false (current record kept) when it does not decode.
    bool SetDat(std::string text);
    // Normalises the adopted record: cabins, chapter repair, daily reset, cosmetics, name and
    // the starting kit.
    void DatCalc();
    // Replaces the record with the local file's, when there is one.
    void Load();
    // A record saved during a hero or skin preview may hold a hero or a worn skin the player
    // does not own: loading it (file or server) selects hero 0 instead, and each hero wearing a
    // skin not owned wears its default (hero x 100) again.
    void DropUnownedSelection();
    static std::filesystem::path GetDataPath();

private:
    void SendAnalytics(int index, bool repeat);
    void RepairChapterCopy();
    void DailyReset();
    void DrawTasks();

    bool _showSavePrompt = false;
    static inline eng::ObjectPtr<GameDataMgr> _instance;
};
