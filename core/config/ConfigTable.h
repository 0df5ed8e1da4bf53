#pragma once
// One configuration table: its rows in file order and an index by id. Filled once at start-up
// (ConfigLoadMgr), then only read.
//
// A row's text fields are views into the table's own copy of its file, which the table keeps
// as long as the rows and replaces together with them: a text field lasts as long as the row
// it belongs to, so whatever must outlive the table's next load copies it into a string.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/codec/Result.h"

// Row positions by id, kept in ascending id order and searched by halving.
template <class Key>
class ConfigIndex {
public:
    using Entry = std::pair<Key, uint32_t>;
    static constexpr uint32_t kNone = UINT32_MAX;

    // Files row position `pos` under `id`; false, with nothing filed, when the id already is.
    // Ids that come in ascending order go in at the end without a search.
    bool Add(Key id, uint32_t pos) {
        if (_entries.empty() || _entries.back().first < id) {
            _entries.emplace_back(id, pos);
            return true;
        }
        auto it = LowerBound(id);
        if (it != _entries.end() && it->first == id) return false;
        _entries.emplace(it, id, pos);
        return true;
    }
    // The position filed under `id`, or kNone.
    uint32_t Find(Key id) const {
        auto it = LowerBound(id);
        return it != _entries.end() && it->first == id ? it->second : kNone;
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void reserve(size_t n) { _entries.reserve(n); }
    void clear() { _entries.clear(); }
    // (id, position) pairs in ascending id order.
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    auto LowerBound(Key id) const {
        return std::lower_bound(_entries.begin(), _entries.end(), id,
                                [](const Entry& e, const Key& k) { return e.first < k; });
    }

    std::vector<Entry> _entries;
};

template <class Row>
class ConfigTable {
public:
    // Text ids (std::string_view) and int ids are both looked up by value.
    using Key = std::remove_cvref_t<decltype(Row::id)>;
    using RowType = Row;
    using KeyArg = Key;

    ConfigTable() = default;
    // The rows view the table's own text, so a table is never copied or moved.
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;

    std::vector<Row> list;
    // Positions in `list` by id.
    ConfigIndex<Key> dict;

    // Reads the table's file (ConfigLoadMgr::Load) and indexes its rows. Fails on a missing or
    // unreadable file and on a repeated id; the table is left empty then. Defined in
    // ConfigLoadMgr.h.
    eng::Result<bool> LoadData();

    // Appends a row and indexes it; false, with nothing added, when its id is already there.
    // Its text fields must outlive the table's rows (literals, or the table's own rows' text).
    bool Add(Row row) {
        if (!dict.Add(row.id, static_cast<uint32_t>(list.size()))) return false;
        list.push_back(std::move(row));
        return true;
    }

    // The row with that id, or null.
    const Row* GetData(KeyArg id) const {
        const uint32_t pos = dict.Find(id);
        return pos < list.size() ? &list[pos] : nullptr;
    }
    bool JudgeHasData(KeyArg id) const { return GetData(id) != nullptr; }

    void Clear() {
        dict.clear();
        list.clear();
        _text.reset();
    }

private:
    // The file the rows were read from, parsed in place: the text fields point into it.
    std::unique_ptr<char[]> _text;
};
