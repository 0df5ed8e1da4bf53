#pragma once
// Holder of the 27 configuration tables, loaded once at start-up in a fixed order.
//
// A table is read from the text resource "Config/" + its row type's name. Under the root
// element, each child element named exactly like the table is one row; anything else is
// skipped. Each field comes from the attribute of the same name (ints strictly decimal,
// floats with a point). A row with a missing or unreadable field is dropped and reported in
// three log lines; the other rows load. A missing or unreadable file, or a repeated id, stops
// the whole load at that table: the tables after it stay empty and failedTable() names it,
// so the app can say so and stop instead of running on without its data.
//
// The file is read once and parsed where it lies; text fields are views into it (each ends
// with the NUL the in-place parse wrote after it), and the table keeps the file with its rows.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/config/Configs.h"
#include "core/config/RowReader.h"
#include "engine/codec/Result.h"

class ConfigLoadMgr {
public:
    static inline MapConfigManager mapConfigMgr;
    static inline EnemyConfigManager enemyConfigMgr;
    static inline RoleConfigManager roleConfigMgr;
    static inline ChapterConfigManager chapterConfigMgr;
    static inline ExpConfigManager expConfigMgr;
    static inline InGameExpConfigManager inGameExpConfigMgr;
    static inline SkillConfigManager skillConfigMgr;
    static inline EquipConfigManager equipConfigMgr;
    static inline IAPGoldCoinConfigManager iapGoldCoinConfigMgr;
    static inline IAPEnergyConfigManager iapEnergyConfigMgr;
    static inline TaskConfigManager taskConfigMgr;
    static inline GoodsConfigManager goodsConfigMgr;
    static inline LoginRewardConfigManager loginRewardCongigMgr;
    static inline EquipUpgradeConfigManager equipUpgradeConfigMgr;
    static inline LotteryConfigManager lotteryConfigMgr;
    static inline EquipSkillConfigManager equipSkillConfigMgr;
    static inline LevelRewardConfigManager levelRewardConfigMgr;
    static inline StringConfigManager stringConfigMgr;
    static inline PvPConfigManager pvpConfigMgr;
    static inline DanConfigManager danConfigMgr;
    static inline RoleSkinConfigManager skinConfigMgr;
    static inline BloodBarConfigManager bloodBarConfigMgr;
    static inline FootprintConfigManager footprintConfigMgr;
    static inline NicknameManager nicknameConfigMgr;
    static inline HomeEditorItemConfigManager homeEditorConfigMgr;
    static inline GiftRollConfigManager giftRollConfigMgr;
    static inline EquipGirlConfigManager equipGirlMgr;

    // Loads every table in the order above, starting from empty tables. True when all 27
    // loaded; otherwise the load stopped at failedTable() and the later tables are empty.
    static bool LoadLocalConfig();
    static bool InitConfig() { return true; }

    // Name of the table that stopped the last load ("" when none did), and why.
    static const std::string& failedTable() { return _failedTable; }
    static const std::string& failedError() { return _failedError; }

    // Empties every table and forgets the last failure.
    static void Reset();

    // The rows of one table file, in document order, without the dropped ones, and the file
    // text that their text fields view.
    template <class T>
    struct Loaded {
        std::unique_ptr<char[]> text;
        std::vector<T> rows;
    };
    template <class T>
    static eng::Result<Loaded<T>> Load();

    // Calls fn(table) for each table in load order; stops when fn returns false.
    template <class Fn>
    static bool ForEachTable(Fn&& fn) {
        return fn(mapConfigMgr) && fn(enemyConfigMgr) && fn(roleConfigMgr) && fn(chapterConfigMgr) &&
               fn(expConfigMgr) && fn(inGameExpConfigMgr) && fn(skillConfigMgr) && fn(equipConfigMgr) &&
               fn(iapGoldCoinConfigMgr) && fn(iapEnergyConfigMgr) && fn(taskConfigMgr) && fn(goodsConfigMgr) &&
               fn(loginRewardCongigMgr) && fn(equipUpgradeConfigMgr) && fn(lotteryConfigMgr) &&
               fn(equipSkillConfigMgr) && fn(levelRewardConfigMgr) && fn(stringConfigMgr) && fn(pvpConfigMgr) &&
               fn(danConfigMgr) && fn(skinConfigMgr) && fn(bloodBarConfigMgr) && fn(footprintConfigMgr) &&
               fn(nicknameConfigMgr) && fn(homeEditorConfigMgr) && fn(giftRollConfigMgr) && fn(equipGirlMgr);
    }

private:
    // Reads the file into `text` and parses it there into `doc`; an error after logging the
    // unreadable-file line.
    static eng::Result<bool> ReadDocument(const char* tableName, pugi::xml_document& doc,
                                          std::unique_ptr<char[]>& text, size_t& size);
    static bool IsRow(const pugi::xml_node& node, const char* tableName);
    // Reads the row field by field, in Fields order, stopping at the first that is missing or
    // unreadable and saying which in `error`.
    template <class T>
    static bool ReadRowStrictly(const pugi::xml_node& node, T& row, const char* text, size_t size, std::string& error);
    // Points values[i] at the text of the row's first attribute named names[i] (nullptr when it
    // has none), in one walk over the row's attributes. `text` and `size` are the parsed file.
    static void GatherAttributes(const pugi::xml_node& row, const FieldName* names, const char** values, size_t n,
                                 const char* text, size_t size);
    // Fills one field from its attribute's text (nullptr: missing); on failure sets `error`
    // and answers false.
    static bool ReadField(const char* text, const char* attr, int& out, std::string& error);
    static bool ReadField(const char* text, const char* attr, int64_t& out, std::string& error);
    static bool ReadField(const char* text, const char* attr, float& out, std::string& error);
    static bool ReadField(const char* text, const char* attr, std::string_view& out, std::string& error);
    static void LogBadRow(const char* tableName, const std::string& error);

    static inline std::string _failedTable;
    static inline std::string _failedError;
};

template <class T>
bool ConfigLoadMgr::ReadRowStrictly(const pugi::xml_node& node, T& row, const char* text, size_t size,
                                    std::string& error) {
    constexpr size_t n = RowReader<T>::kFieldCount;
    std::array<const char*, n> values;
    GatherAttributes(node, RowReader<T>::kNames.data(), values.data(), n, text, size);
    size_t field = 0;
    return T::Fields([&]<class V>(const char* attr, V T::*member) {
        return ReadField(values[field++], attr, row.*member, error);
    });
}

template <class T>
eng::Result<ConfigLoadMgr::Loaded<T>> ConfigLoadMgr::Load() {
    using Out = eng::Result<Loaded<T>>;
    Loaded<T> out;
    pugi::xml_document doc;
    size_t size = 0;
    auto read = ReadDocument(T::kTableName, doc, out.text, size);
    if (!read) return Out::Fail(read.error());
    const pugi::xml_node root = doc.document_element();
    std::vector<T>& rows = out.rows;
    // Room for every child: nearly all of them are rows.
    size_t count = 0;
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) ++count;
    rows.reserve(count);
    int index = 0;
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        if (!IsRow(node, T::kTableName)) continue;
        ++index;
        // Built where it will stay; a bad row is taken off again.
        T& row = rows.emplace_back();
        if (RowReader<T>::Read(node, row, out.text.get(), size)) continue;
        // Which field spoils the row, and why.
        row = T{};
        std::string error;
        if (ReadRowStrictly(node, row, out.text.get(), size, error)) continue;
        rows.pop_back();
        LogBadRow(T::kTableName, "row " + std::to_string(index) + ": " + error);
    }
    return out;
}

template <class Row>
eng::Result<bool> ConfigTable<Row>::LoadData() {
    // The old rows go with the old text, before the new text is read: the table is empty if
    // the load fails anyway, and the allocator can hand the same memory out again.
    Clear();
    auto loaded = ConfigLoadMgr::Load<Row>();
    if (!loaded) return eng::Result<bool>::Fail(loaded.error());
    _text = std::move(loaded->text);
    list = std::move(loaded->rows);
    dict.reserve(list.size());
    for (uint32_t pos = 0; pos < list.size(); ++pos) {
        const Row& row = list[pos];
        if (!dict.Add(row.id, pos)) {
            std::string id;
            if constexpr (std::is_same_v<Key, std::string_view>) id = "\"" + std::string(row.id) + "\"";
            else id = std::to_string(row.id);
            Clear();
            return eng::Result<bool>::Fail(std::string("the id ") + id + " appears twice");
        }
    }
    return true;
}
