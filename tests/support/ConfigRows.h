#pragma once
// Rows that tests put into the loaded configuration tables. A row's text fields only view
// their text, so text built in a test is kept here for the rest of the test program.
#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace test {

// A view of `text` that stays valid until the program ends.
inline std::string_view KeepText(std::string text) {
    static std::deque<std::string> kept;  // a deque never moves what it already holds
    return kept.emplace_back(std::move(text));
}

// Replaces the table's row of the same id, or adds the row to the table.
template <class Table, class Row>
void PutRow(Table& table, Row row) {
    for (auto& r : table.list)
        if (r.id == row.id) {
            r = std::move(row);
            return;
        }
    table.Add(std::move(row));
}

}  // namespace test
