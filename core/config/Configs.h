/*
 * Describes the layout of the configuration rows so that one generic loader can fill them all.
 * Each struct pairs its data members with a Fields walk that hands a visitor the attribute name
 * and member pointer of one field after another; ConfigLoadMgr uses the walk to turn an XML
 * element into a row. ConfigTable then stores the rows and takes its key type from the row's id,
 * so changing the type of an id changes how the table is looked up. The member initializers show
 * through only in rows built in code, because a loaded row has had every listed field read from
 * its element.
 */
#pragma once
// Row types of the 27 configuration tables and their table types.
//
// A row is a plain record whose fields are read from the XML attributes of the same names,
// in the order that Fields lists them (the loader stops at the first field that fails).
// Every row has an `id`: text for MapConfig and EnemyConfig, an int everywhere else. Text
// fields view the table's file text and last as long as the row (see ConfigTable.h).
#include <cstdint>
#include <string_view>

#include "core/config/ConfigTable.h"

// Hands one field to the visitor as a name and a member pointer. The # operator makes the
// attribute name from the member's own name: CONFIG_FIELD(hp) in EnemyConfig becomes f("hp",
// &Self::hp), so renaming a member also renames the attribute the file must carry. The macro
// expects f and Self in scope, hence the Self alias in each Fields, and it is undefined at the end
// so that it does not leak into including files.
#define CONFIG_FIELD(name) f(#name, &Self::name)

// One room's waves; keyed by the room root's name.
struct MapConfig {
    // Load finds the resource by this string, matches row elements against it and puts it in the
    // log lines. The struct's own name plays no part at run time: changing this string means
    // renaming the resource and its row elements too.
    static constexpr const char* kTableName = "MapConfig";
    // Text ids sort character by character, not by number. With rows "a9" and "a10" in that order,
    // "a10" sorts before "a9", so ConfigIndex::Add searches and inserts it in front; it still
    // holds position 1, and the row stays second in `list`.
    std::string_view id;
    // Copying a MapConfig copies this view's pointer and length, not its characters, so a copied
    // row depends on the table's text just as the original does.
    std::string_view enemys;
    int exp = 0;

    // Calls f once per field and answers true only when every call did; a visitor that wants to
    // see all the fields must therefore return true each time. f is used as an lvalue throughout,
    // so state it holds or captures, such as the field counter in ReadRowStrictly, carries over
    // from one call to the next. Being constexpr, the walk can also run at compile time with a
    // suitable visitor.
    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = MapConfig;
        // The && chain fixes the order from left to right. A member that is declared but not
        // listed here still compiles, yet is never read and keeps its initializer in every loaded
        // row.
        return CONFIG_FIELD(id) && CONFIG_FIELD(enemys) && CONFIG_FIELD(exp);
    }
};
using MapConfigManager = ConfigTable<MapConfig>;

// Enemy kinds; `name` is the "Enemy/" template.
struct EnemyConfig {
    static constexpr const char* kTableName = "EnemyConfig";
    // The index compares contents, so GetData can be given a view of a temporary string. Add is
    // different: the index keeps the view itself, and its characters must live as long as the
    // table's rows.
    std::string_view id;
    std::string_view name;
    int coin = 0;
    int hp = 0;
    int attack = 0;
    int hpUpgrade = 0;
    int attackUpgrade = 0;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = EnemyConfig;
        // If an element lacks both hp and attack, the strict read accepts id, name and coin, fails
        // on the fourth call and never reaches attack. The log then names hp alone, and the
        // missing attack shows up only after hp has been mended in the file.
        return CONFIG_FIELD(id) && CONFIG_FIELD(name) && CONFIG_FIELD(coin) && CONFIG_FIELD(hp) &&
               CONFIG_FIELD(attack) && CONFIG_FIELD(hpUpgrade) && CONFIG_FIELD(attackUpgrade);
    }
};
using EnemyConfigManager = ConfigTable<EnemyConfig>;

// Heroes.
struct RoleConfig {
    static constexpr const char* kTableName = "RoleConfig";
    // From this struct on the ids are ints, so the index orders them by value and 9 comes before
    // 10.
    int id = 0;
    int name_wordId = 0;
    std::string_view name;
    std::string_view headIcon;
    int intro_wordId = 0;
    std::string_view intro;
    int currency = 0;
    // The one float among these row types. Its type selects the float overload of ReadField, while
    // the price fields of the other structs go through the strict int one.
    float price = 0.f;
    std::string_view icon;
    std::string_view model;
    int attack = 0;
    int hp = 0;
    int attackUpgrade = 0;
    int hpUpgrade = 0;
    int skillID = 0;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = RoleConfig;
        // This order must agree with RowReader's kNames. ReadRowStrictly gathers the attribute
        // texts by that list and then hands them out by counting calls: values[0] goes to id,
        // values[1] to name_wordId, and so on up to values[14] for skillID.
        return CONFIG_FIELD(id) && CONFIG_FIELD(name_wordId) && CONFIG_FIELD(name) && CONFIG_FIELD(headIcon) &&
               CONFIG_FIELD(intro_wordId) && CONFIG_FIELD(intro) && CONFIG_FIELD(currency) &&
               CONFIG_FIELD(price) && CONFIG_FIELD(icon) && CONFIG_FIELD(model) && CONFIG_FIELD(attack) &&
               CONFIG_FIELD(hp) && CONFIG_FIELD(attackUpgrade) && CONFIG_FIELD(hpUpgrade) &&
               CONFIG_FIELD(skillID);
    }
};
using RoleConfigManager = ConfigTable<RoleConfig>;

// Chapters.
struct ChapterConfig {
    static constexpr const char* kTableName = "ChapterConfig";
    int id = 0;
    int exp = 0;
    int maxEquipCount = 0;
    int maxMaterialCount = 0;
    // The minimum and maximum are read as two independent ints; loading does not compare them.
    int minCoinValue = 0;
    int maxCoinValue = 0;
    int maxMaterialCount_hell = 0;
    int minCoinValue_hell = 0;
    int maxCoinValue_hell = 0;
    std::string_view lv;
    int length = 0;
    std::string_view minimaps;
    std::string_view lastMinimaps;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = ChapterConfig;
        // All 13 attributes are required, the _hell ones included. A chapter without them is
        // dropped; it gets neither zeros nor the values of the plain columns.
        return CONFIG_FIELD(id) && CONFIG_FIELD(exp) && CONFIG_FIELD(maxEquipCount) &&
               CONFIG_FIELD(maxMaterialCount) && CONFIG_FIELD(minCoinValue) && CONFIG_FIELD(maxCoinValue) &&
               CONFIG_FIELD(maxMaterialCount_hell) && CONFIG_FIELD(minCoinValue_hell) &&
               CONFIG_FIELD(maxCoinValue_hell) && CONFIG_FIELD(lv) && CONFIG_FIELD(length) &&
               CONFIG_FIELD(minimaps) && CONFIG_FIELD(lastMinimaps);
    }
};
using ChapterConfigManager = ConfigTable<ChapterConfig>;

// Player and home levels.
struct ExpConfig {
    static constexpr const char* kTableName = "ExpConfig";
    // Look a level up with GetData, not by its place in `list`. If rows 1 to 5 are in the file and
    // row 3 is dropped, list[2] holds id 4, while GetData(3) answers null.
    int id = 0;
    int exp = 0;
    int diamond = 0;
    int energy = 0;
    int homeExp = 0;
    int editItemLimit_total = 0;
    int editItemLimit = 0;
    int homeRoomCount = 0;
    int homeCellCount = 0;
    std::string_view homeIcon;
    std::string_view homeFightBg;
    int homeRestoreCoin = 0;

    // A new column needs a member, an entry in this walk and the attribute in every row of the
    // file. If the file lags behind, each row without the attribute is dropped, and the load still
    // counts as successful even when no row is left.
    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = ExpConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(exp) && CONFIG_FIELD(diamond) && CONFIG_FIELD(energy) &&
               CONFIG_FIELD(homeExp) && CONFIG_FIELD(editItemLimit_total) && CONFIG_FIELD(editItemLimit) &&
               CONFIG_FIELD(homeRoomCount) && CONFIG_FIELD(homeCellCount) && CONFIG_FIELD(homeIcon) &&
               CONFIG_FIELD(homeFightBg) && CONFIG_FIELD(homeRestoreCoin);
    }
};
using ExpConfigManager = ConfigTable<ExpConfig>;

// In-run levels.
struct InGameExpConfig {
    static constexpr const char* kTableName = "InGameExpConfig";
    // Ids have to be unique within one table only, so the same number may also appear in
    // ExpConfig.
    int id = 0;
    int exp = 0;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = InGameExpConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(exp);
    }
};
using InGameExpConfigManager = ConfigTable<InGameExpConfig>;

// In-run skills.
struct SkillConfig {
    static constexpr const char* kTableName = "SkillConfig";
    int id = 0;
    int name_wordId = 0;
    std::string_view name;
    std::string_view icon;
    std::string_view site;
    // ReadField has overloads for int, int64_t, float and string_view only. A member of another
    // type, such as bool or std::string, would not compile once its table is loaded.
    int pvpUnlock = 0;
    int unlock = 0;
    int getLimit = 0;
    int tip_wordId = 0;
    std::string_view tip;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = SkillConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(name_wordId) && CONFIG_FIELD(name) && CONFIG_FIELD(icon) &&
               CONFIG_FIELD(site) && CONFIG_FIELD(pvpUnlock) && CONFIG_FIELD(unlock) &&
               CONFIG_FIELD(getLimit) && CONFIG_FIELD(tip_wordId) && CONFIG_FIELD(tip);
    }
};
using SkillConfigManager = ConfigTable<SkillConfig>;

// Equipment (2001 and up); kind 1 weapon, 2 clothes, 3 gloves, 4 pet; colour 1 to 6.
struct EquipConfig {
    static constexpr const char* kTableName = "EquipConfig";
    // The index stores pairs of id and position, so ids that start at 2001 or leave gaps cost no
    // empty slots. If the first rows are 2001, 2002 and 2005, GetData(2005) finds position 2 and
    // GetData(2003) answers null.
    int id = 0;
    int name_wordId = 0;
    std::string_view name;
    int tip_wordId = 0;
    std::string_view tip;
    std::string_view icon;
    int kind = 0;
    int petPlus = 0;
    // The range is a rule for the data file: the walk passes on only a name and a member, with no
    // limits to check against.
    int colour = 0;
    // Loaded as a plain int, without a check that a row with this id exists. GetData answers null
    // for an unknown id, so code that follows it must test the pointer.
    int nextId = 0;
    int maxLv = 0;
    int lotteryRatio = 0;
    std::string_view skill;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = EquipConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(name_wordId) && CONFIG_FIELD(name) &&
               CONFIG_FIELD(tip_wordId) && CONFIG_FIELD(tip) && CONFIG_FIELD(icon) && CONFIG_FIELD(kind) &&
               CONFIG_FIELD(petPlus) && CONFIG_FIELD(colour) && CONFIG_FIELD(nextId) && CONFIG_FIELD(maxLv) &&
               CONFIG_FIELD(lotteryRatio) && CONFIG_FIELD(skill);
    }
};
using EquipConfigManager = ConfigTable<EquipConfig>;

// Coin packs.
struct IAPGoldCoinConfig {
    static constexpr const char* kTableName = "IAPGoldCoinConfig";
    int id = 0;
    int tip_wordId = 0;
    std::string_view tip;
    std::string_view icon;
    int count = 0;
    int price = 0;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = IAPGoldCoinConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(tip_wordId) && CONFIG_FIELD(tip) && CONFIG_FIELD(icon) &&
               CONFIG_FIELD(count) && CONFIG_FIELD(price);
    }
};
using IAPGoldCoinConfigManager = ConfigTable<IAPGoldCoinConfig>;

// Ticket packs.
struct IAPEnergyConfig {
    // IAPGoldCoinConfig has the same fields, but the two types must stay apart: one shared struct
    // would have a single kTableName, and both tables would read the same resource.
    static constexpr const char* kTableName = "IAPEnergyConfig";
    int id = 0;
    int tip_wordId = 0;
    std::string_view tip;
    std::string_view icon;
    int count = 0;
    int price = 0;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = IAPEnergyConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(tip_wordId) && CONFIG_FIELD(tip) && CONFIG_FIELD(icon) &&
               CONFIG_FIELD(count) && CONFIG_FIELD(price);
    }
};
using IAPEnergyConfigManager = ConfigTable<IAPEnergyConfig>;

// Daily tasks.
struct TaskConfig {
    static constexpr const char* kTableName = "TaskConfig";
    // `list` keeps file order while `dict` runs by ascending id. For rows with ids 3, 1, 2 a walk
    // over `dict` gives 1, 2, 3 with positions 1, 2, 0.
    int id = 0;
    int tip_wordId = 0;
    std::string_view tip;
    int type = 0;
    int count = 0;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = TaskConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(tip_wordId) && CONFIG_FIELD(tip) && CONFIG_FIELD(type) &&
               CONFIG_FIELD(count);
    }
};
using TaskConfigManager = ConfigTable<TaskConfig>;

// Goods (1001 and up).
struct GoodsConfig {
    static constexpr const char* kTableName = "GoodsConfig";
    // A repeated id is treated more severely than an unreadable field: LoadData clears the whole
    // table and fails, which also leaves the tables after this one empty, whereas a bad field
    // costs only its own row.
    int id = 0;
    int kind = 0;
    std::string_view icon;
    int name_wordId = 0;
    std::string_view name;
    int tip_wordId = 0;
    std::string_view tip;
    int shiftID = 0;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = GoodsConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(kind) && CONFIG_FIELD(icon) && CONFIG_FIELD(name_wordId) &&
               CONFIG_FIELD(name) && CONFIG_FIELD(tip_wordId) && CONFIG_FIELD(tip) && CONFIG_FIELD(shiftID);
    }
};
using GoodsConfigManager = ConfigTable<GoodsConfig>;

// Login rewards by day.
struct LoginRewardConfig {
    static constexpr const char* kTableName = "LoginRewardConfig";
    int id = 0;
    int goodsId = 0;
    int count = 0;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = LoginRewardConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(goodsId) && CONFIG_FIELD(count);
    }
};
using LoginRewardConfigManager = ConfigTable<LoginRewardConfig>;

// One row per equipment level; the six columns of a group are by colour 1 to 6.
struct EquipUpgradeConfig {
    static constexpr const char* kTableName = "EquipUpgradeConfig";
    int id = 0;
    int materialCount = 0;
    int coinCount = 0;
    // Each column is a member of its own because a field is tied to one attribute name. Code that
    // picks by colour therefore has to map the number to a member: a weapon of colour 3 uses
    // atk_weapon_3, and there is no array to index.
    int atk_weapon_1 = 0;
    int atk_weapon_2 = 0;
    int atk_weapon_3 = 0;
    int atk_weapon_4 = 0;
    int atk_weapon_5 = 0;
    int atk_weapon_6 = 0;
    int hp_clothes_1 = 0;
    int hp_clothes_2 = 0;
    int hp_clothes_3 = 0;
    int hp_clothes_4 = 0;
    int hp_clothes_5 = 0;
    int hp_clothes_6 = 0;
    int atk_glove_1 = 0;
    int atk_glove_2 = 0;
    int atk_glove_3 = 0;
    int atk_glove_4 = 0;
    int atk_glove_5 = 0;
    int atk_glove_6 = 0;
    int atk_pet_1 = 0;
    int atk_pet_2 = 0;
    int atk_pet_3 = 0;
    int atk_pet_4 = 0;
    int atk_pet_5 = 0;
    int atk_pet_6 = 0;
    int atkplus_pet_1 = 0;
    int atkplus_pet_2 = 0;
    int atkplus_pet_3 = 0;
    int atkplus_pet_4 = 0;
    int atkplus_pet_5 = 0;
    int atkplus_pet_6 = 0;
    int hpplus_pet_1 = 0;
    int hpplus_pet_2 = 0;
    int hpplus_pet_3 = 0;
    int hpplus_pet_4 = 0;
    int hpplus_pet_5 = 0;
    int hpplus_pet_6 = 0;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = EquipUpgradeConfig;
        // The walk makes 39 calls: 3 single fields and 6 groups of 6. Counting from 0, the weapon
        // group takes values 3 to 8, so atk_glove_1 is value 15 and hpplus_pet_6 is value 38.
        // Check each group when editing, since a name left out gives no error and leaves that
        // column at 0.
        return CONFIG_FIELD(id) && CONFIG_FIELD(materialCount) && CONFIG_FIELD(coinCount) &&
               CONFIG_FIELD(atk_weapon_1) && CONFIG_FIELD(atk_weapon_2) && CONFIG_FIELD(atk_weapon_3) &&
               CONFIG_FIELD(atk_weapon_4) && CONFIG_FIELD(atk_weapon_5) && CONFIG_FIELD(atk_weapon_6) &&
               CONFIG_FIELD(hp_clothes_1) && CONFIG_FIELD(hp_clothes_2) && CONFIG_FIELD(hp_clothes_3) &&
               CONFIG_FIELD(hp_clothes_4) && CONFIG_FIELD(hp_clothes_5) && CONFIG_FIELD(hp_clothes_6) &&
               CONFIG_FIELD(atk_glove_1) && CONFIG_FIELD(atk_glove_2) && CONFIG_FIELD(atk_glove_3) &&
               CONFIG_FIELD(atk_glove_4) && CONFIG_FIELD(atk_glove_5) && CONFIG_FIELD(atk_glove_6) &&
               CONFIG_FIELD(atk_pet_1) && CONFIG_FIELD(atk_pet_2) && CONFIG_FIELD(atk_pet_3) &&
               CONFIG_FIELD(atk_pet_4) && CONFIG_FIELD(atk_pet_5) && CONFIG_FIELD(atk_pet_6) &&
               CONFIG_FIELD(atkplus_pet_1) && CONFIG_FIELD(atkplus_pet_2) && CONFIG_FIELD(atkplus_pet_3) &&
               CONFIG_FIELD(atkplus_pet_4) && CONFIG_FIELD(atkplus_pet_5) && CONFIG_FIELD(atkplus_pet_6) &&
               CONFIG_FIELD(hpplus_pet_1) && CONFIG_FIELD(hpplus_pet_2) && CONFIG_FIELD(hpplus_pet_3) &&
               CONFIG_FIELD(hpplus_pet_4) && CONFIG_FIELD(hpplus_pet_5) && CONFIG_FIELD(hpplus_pet_6);
    }
};
using EquipUpgradeConfigManager = ConfigTable<EquipUpgradeConfig>;

// Roulette prizes.
struct LotteryConfig {
    static constexpr const char* kTableName = "LotteryConfig";
    int id = 0;
    // Spelled goodId, unlike goodsId in LoginRewardConfig, and the attribute in the file must be
    // spelled the same way.
    int goodId = 0;
    int count = 0;
    int lotteryRatio = 0;
    int tip_wordId = 0;
    std::string_view tip;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = LotteryConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(goodId) && CONFIG_FIELD(count) && CONFIG_FIELD(lotteryRatio) &&
               CONFIG_FIELD(tip_wordId) && CONFIG_FIELD(tip);
    }
};
using LotteryConfigManager = ConfigTable<LotteryConfig>;

// Equipment perk texts.
struct EquipSkillConfig {
    static constexpr const char* kTableName = "EquipSkillConfig";
    int id = 0;
    int tip_wordId = 0;
    std::string_view tip;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = EquipSkillConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(tip_wordId) && CONFIG_FIELD(tip);
    }
};
using EquipSkillConfigManager = ConfigTable<EquipSkillConfig>;

// Floor rewards.
struct LevelRewardConfig {
    static constexpr const char* kTableName = "LevelRewardConfig";
    int id = 0;
    // Text here, although LoginRewardConfig has an int of the same name, so the code that uses it
    // must do any conversion to numbers. In a loaded row the text ends with a NUL, which lets
    // data() go to functions that take C strings.
    std::string_view goodsId;
    std::string_view goodsId_hell;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = LevelRewardConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(goodsId) && CONFIG_FIELD(goodsId_hell);
    }
};
using LevelRewardConfigManager = ConfigTable<LevelRewardConfig>;

// The word table.
struct StringConfig {
    static constexpr const char* kTableName = "StringConfig";
    int id = 0;
    std::string_view chinese_text;
    std::string_view english_text;
    std::string_view jp_text;
    std::string_view kr_text;
    std::string_view sp_text;
    std::string_view po_text;
    std::string_view fr_text;
    std::string_view th_text;
    std::string_view ru_text;
    std::string_view de_text;
    std::string_view cn_text;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = StringConfig;
        // A word needs all eleven text attributes. If one is missing the row is dropped for every
        // language, and GetData answers null for that id.
        return CONFIG_FIELD(id) && CONFIG_FIELD(chinese_text) && CONFIG_FIELD(english_text) &&
               CONFIG_FIELD(jp_text) && CONFIG_FIELD(kr_text) && CONFIG_FIELD(sp_text) &&
               CONFIG_FIELD(po_text) && CONFIG_FIELD(fr_text) && CONFIG_FIELD(th_text) &&
               CONFIG_FIELD(ru_text) && CONFIG_FIELD(de_text) && CONFIG_FIELD(cn_text);
    }
};
using StringConfigManager = ConfigTable<StringConfig>;

// Ranked seasons.
struct PvPConfig {
    static constexpr const char* kTableName = "PvPConfig";
    int id = 0;
    int theme_wordId = 0;
    int intro_wordId = 0;
    std::string_view theme_image;
    // Held as text, so turning it into a time is left to the code that uses it.
    std::string_view start_time;
    int duration = 0;
    std::string_view rewards;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = PvPConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(theme_wordId) && CONFIG_FIELD(intro_wordId) &&
               CONFIG_FIELD(theme_image) && CONFIG_FIELD(start_time) && CONFIG_FIELD(duration) &&
               CONFIG_FIELD(rewards);
    }
};
using PvPConfigManager = ConfigTable<PvPConfig>;

// Ranked tiers.
struct DanConfig {
    static constexpr const char* kTableName = "DanConfig";
    int id = 0;
    int name_wordId = 0;
    std::string_view icon;
    // This and virtualHp are text, while attack and hp in the role and enemy rows are ints; the
    // two kinds cannot be compared without a conversion.
    std::string_view virtualAttack;
    std::string_view virtualHp;
    std::string_view rewards;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = DanConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(name_wordId) && CONFIG_FIELD(icon) &&
               CONFIG_FIELD(virtualAttack) && CONFIG_FIELD(virtualHp) && CONFIG_FIELD(rewards);
    }
};
using DanConfigManager = ConfigTable<DanConfig>;

// Hero skins.
struct RoleSkinConfig {
    static constexpr const char* kTableName = "RoleSkinConfig";
    int id = 0;
    int roleID = 0;
    int name_wordId = 0;
    int currency = 0;
    // An int, unlike RoleConfig's price. A value written with a decimal point fails the strict int
    // read and costs the whole skin row.
    int price = 0;
    std::string_view icon;
    std::string_view texture;
    std::string_view model;
    // Read and required like the other fields. To retire it, take it out of Fields before removing
    // the attribute from the file; the other way round, every row would be dropped.
    std::string_view xxx;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = RoleSkinConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(roleID) && CONFIG_FIELD(name_wordId) &&
               CONFIG_FIELD(currency) && CONFIG_FIELD(price) && CONFIG_FIELD(icon) && CONFIG_FIELD(texture) &&
               CONFIG_FIELD(model) && CONFIG_FIELD(xxx);
    }
};
using RoleSkinConfigManager = ConfigTable<RoleSkinConfig>;

// HP bar styles.
struct BloodBarConfig {
    static constexpr const char* kTableName = "BloodBarConfig";
    int id = 0;
    int name_wordId = 0;
    int currency = 0;
    int price = 0;
    std::string_view icon_bg;
    std::string_view icon_fg;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = BloodBarConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(name_wordId) && CONFIG_FIELD(currency) &&
               CONFIG_FIELD(price) && CONFIG_FIELD(icon_bg) && CONFIG_FIELD(icon_fg);
    }
};
using BloodBarConfigManager = ConfigTable<BloodBarConfig>;

// Footprint styles.
struct FootprintConfig {
    static constexpr const char* kTableName = "FootprintConfig";
    int id = 0;
    int name_wordId = 0;
    int currency = 0;
    int price = 0;
    std::string_view icon;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = FootprintConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(name_wordId) && CONFIG_FIELD(currency) &&
               CONFIG_FIELD(price) && CONFIG_FIELD(icon);
    }
};
using FootprintConfigManager = ConfigTable<FootprintConfig>;

// The nickname pool.
struct Nickname {
    // This name has no Config suffix, so the resource is "Config/Nickname" and its row elements
    // are called Nickname.
    static constexpr const char* kTableName = "Nickname";
    int id = 0;
    std::string_view name;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = Nickname;
        return CONFIG_FIELD(id) && CONFIG_FIELD(name);
    }
};
using NicknameManager = ConfigTable<Nickname>;

// Home items.
struct HomeEditorItemConfig {
    static constexpr const char* kTableName = "HomeEditorItemConfig";
    int id = 0;
    std::string_view icon;
    std::string_view model;
    // Not a key: the index is built from id alone, so finding a row by this text takes a walk over
    // `list`.
    std::string_view inGameID;
    int unlockLv = 0;
    int unlockType = 0;
    int price = 0;
    int tip_wordId = 0;
    int star = 0;
    int level_base = 0;
    int chong = 0;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = HomeEditorItemConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(icon) && CONFIG_FIELD(model) && CONFIG_FIELD(inGameID) &&
               CONFIG_FIELD(unlockLv) && CONFIG_FIELD(unlockType) && CONFIG_FIELD(price) &&
               CONFIG_FIELD(tip_wordId) && CONFIG_FIELD(star) && CONFIG_FIELD(level_base) &&
               CONFIG_FIELD(chong);
    }
};
using HomeEditorItemConfigManager = ConfigTable<HomeEditorItemConfig>;

// 30-day reward track, one row per day.
struct GiftRollConfig {
    static constexpr const char* kTableName = "GiftRollConfig";
    // A dropped day leaves a gap and does not move the later days: without day 12, GetData(13)
    // still finds day 13, although its position in `list` is one lower.
    int id = 0;
    int goodsId_svip = 0;
    int count_svip = 0;
    int goodsId_vip = 0;
    int count_vip = 0;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = GiftRollConfig;
        // Both reward pairs must be present in each row. Their order decides only which failure is
        // reported first when several fields are bad.
        return CONFIG_FIELD(id) && CONFIG_FIELD(goodsId_svip) && CONFIG_FIELD(count_svip) &&
               CONFIG_FIELD(goodsId_vip) && CONFIG_FIELD(count_vip);
    }
};
using GiftRollConfigManager = ConfigTable<GiftRollConfig>;

// The equipment seller's stock.
struct EquipGirlConfig {
    static constexpr const char* kTableName = "EquipGirlConfig";
    // This table comes last in ForEachTable, so a failure in any of the others leaves it empty.
    int id = 0;
    int lotteryRatio = 0;
    int price = 0;

    template <class F>
    [[gnu::always_inline]] static constexpr bool Fields(F&& f) {
        using Self = EquipGirlConfig;
        return CONFIG_FIELD(id) && CONFIG_FIELD(lotteryRatio) && CONFIG_FIELD(price);
    }
};
using EquipGirlConfigManager = ConfigTable<EquipGirlConfig>;

#undef CONFIG_FIELD
