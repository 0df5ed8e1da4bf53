#pragma once
// One configuration table: its rows in file order and an index by id. Filled once at start-up
// (ConfigLoadMgr), then only read.
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/codec/Result.h"

template <class Row>
class ConfigTable {
public:
    using Key = std::remove_cvref_t<decltype(Row::id)>;
    // Text ids are looked up by view, int ids by value.
    using RowType = Row;
    using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    ConfigTable() = default;
    // `dict` points into `list`, so a table is never copied or moved.
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;

    std::vector<Row> list;
    std::map<Key, const Row*, std::less<>> dict;

    // Reads the table's file (ConfigLoadMgr::Load) and indexes its rows. Fails on a missing or
    // unreadable file and on a repeated id; the table is left empty then. Defined in
    // ConfigLoadMgr.h.
    eng::Result<bool> LoadData();

    // The row with that id, or null.
    const Row* GetData(KeyArg id) const {
        auto it = dict.find(id);
        return it == dict.end() ? nullptr : it->second;
    }
    bool JudgeHasData(KeyArg id) const { return dict.find(id) != dict.end(); }

    void Clear() {
        dict.clear();
        list.clear();
    }
};
