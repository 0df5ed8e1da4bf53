// Any text in place of one configuration table's file. The first byte picks the table (in load
// order), the rest is the file. Whatever the text, the table either loads, with every row
// indexed once under its own id, or fails and is left empty.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/config/ConfigLoadMgr.h"

namespace {

template <class Table>
void CheckTable(const Table& table, bool loaded, const char* name) {
    if (!loaded) {
        fuzz::Check(table.list.empty() && table.dict.empty(), "a table that failed to load kept rows", name);
        return;
    }
    fuzz::Check(table.dict.size() == table.list.size(), "a loaded table indexes a row twice or not at all", name);
    for (const auto& [id, pos] : table.dict) {
        fuzz::Check(pos < table.list.size(), "the index points outside the table's rows", name);
        if (pos >= table.list.size()) continue;
        fuzz::Check(table.list[pos].id == id, "the index files a row under another id", name);
        fuzz::Check(table.GetData(id) == &table.list[pos], "a row is not found by its id", name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Engine();
    if (size == 0) return 0;
    int pick = data[0] % 27;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    ConfigLoadMgr::ForEachTable([&](auto& table) {
        if (pick-- != 0) return true;
        using Row = typename std::remove_reference_t<decltype(table)>::RowType;
        const std::string path = std::string("Config/") + Row::kTableName + ".xml";
        fuzz::WriteResource(path, text);
        const auto loaded = table.LoadData();
        CheckTable(table, loaded.ok(), Row::kTableName);
        fuzz::Check(loaded.ok() || !loaded.error().empty(), "a failed load gives no reason", Row::kTableName);
        table.Clear();
        return false;
    });
    fuzz::TakeErrorCount();
    return 0;
}
