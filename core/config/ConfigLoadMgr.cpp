/*
 * Loads the configuration tables one after another up to the first that fails, and offers the
 * steps for reading one: parse the file, recognise its rows, match attributes to fields and
 * convert them. The parse works inside the file's buffer, and attribute names, values and text
 * fields point into it, so the buffer must outlive them. Errors are passed up as text, and
 * LoadLocalConfig keeps the failing table's name and message.
 */
#include "core/config/ConfigLoadMgr.h"

#include <algorithm>
#include <cstring>

#include "engine/codec/Text.h"
#include "engine/codec/Xml.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"

bool ConfigLoadMgr::LoadLocalConfig() {
    // A repeated load starts from cleared tables and without an old failure.
    Reset();
    return ForEachTable([](auto& table) {
        using Row = typename std::remove_reference_t<decltype(table)>::RowType;
        auto loaded = table.LoadData();
        if (loaded) return true;
        _failedTable = Row::kTableName;
        _failedError = loaded.error();
        eng::Log::Error("Configuration table ", _failedTable, " stopped the load: ", _failedError);
        return false;
    });
}

void ConfigLoadMgr::Reset() {
    ForEachTable([](auto& table) {
        table.Clear();
        return true;
    });
    _failedTable.clear();
    _failedError.clear();
}

eng::Result<bool> ConfigLoadMgr::ReadDocument(const char* tableName, pugi::xml_document& doc,
                                              std::unique_ptr<char[]>& text, size_t& size) {
    const std::string path = std::string("Config/") + tableName;
    auto read = eng::Resources::LoadTextBuffer(path, FieldName::kPadding);
    std::string error;
    if (!read) {
        error = path + " is missing or cannot be read";
    } else {
        text = std::move(read->bytes);
        size = read->size;
        auto parsed = eng::ParseXmlInPlace(doc, text.get(), read->size);
        if (parsed) return true;
        error = path + " is not well-formed XML: " + parsed.error();
    }
    eng::Log::Error("------读取", tableName, "配置文件错误------>");
    return eng::Result<bool>::Fail(error);
}

bool ConfigLoadMgr::IsRow(const pugi::xml_node& node, const char* tableName) {
    return node.type() == pugi::node_element && std::strcmp(node.name(), tableName) == 0;
}

// Fills values[i] with the text of the attribute called names[i], or leaves it null, which
// ReadField reports as missing. With three fields listed in order, each attribute matches at the
// first try. If the second field comes first, it takes two tries and next becomes 2; the first
// field is then tried at 2, wraps round and matches at 0. An unknown attribute fails all n tries,
// is ignored and leaves next alone.
void ConfigLoadMgr::GatherAttributes(const pugi::xml_node& row, const FieldName* names, const char** values,
                                     size_t n, const char* text, size_t size) {
    std::fill_n(values, n, nullptr);
    // Files list the attributes in field order as a rule, so the search starts after the last match.
    size_t next = 0;
    for (pugi::xml_attribute a = row.first_attribute(); a; a = a.next_attribute()) {
        const char* name = a.name();
        // Names of an in-place parse lie in the file's buffer, padded for the word-wise match;
        // any other is compared the plain way.
        const bool inText = reinterpret_cast<uintptr_t>(name) - reinterpret_cast<uintptr_t>(text) < size;
        size_t i = next;
        for (size_t k = 0; k < n; ++k) {
            // inText tests both ends of the buffer with one unsigned comparison: for a buffer at
            // 1000 of size 500, a name at 1200 gives 200 and lies inside, while one at 900 wraps
            // to a huge number and lies outside.
            if (inText ? names[i].Matches(name) : std::strcmp(names[i].c_str(), name) == 0) {
                // When a row repeats an attribute, the first value stands.
                if (!values[i]) values[i] = a.value();
                next = i + 1 < n ? i + 1 : 0;
                break;
            }
            i = i + 1 < n ? i + 1 : 0;
        }
    }
}

namespace {
bool Present(const char* text, const char* attr, std::string& error) {
    if (text) return true;
    error = std::string("attribute ") + attr + " is missing";
    return false;
}

template <class R>
bool Take(const R& parsed, const char* attr, auto& out, std::string& error) {
    if (!parsed) {
        error = std::string("attribute ") + attr + ": " + parsed.error();
        return false;
    }
    out = *parsed;
    return true;
}
}  // namespace

bool ConfigLoadMgr::ReadField(const char* text, const char* attr, int& out, std::string& error) {
    // The && keeps a null text away from the parser; out is written only when both steps succeed.
    return Present(text, attr, error) && Take(eng::ParseInt(text), attr, out, error);
}

bool ConfigLoadMgr::ReadField(const char* text, const char* attr, int64_t& out, std::string& error) {
    return Present(text, attr, error) && Take(eng::ParseInt64(text), attr, out, error);
}

bool ConfigLoadMgr::ReadField(const char* text, const char* attr, float& out, std::string& error) {
    return Present(text, attr, error) && Take(eng::ParseFloat(text), attr, out, error);
}

bool ConfigLoadMgr::ReadField(const char* text, const char* attr, std::string_view& out, std::string& error) {
    if (!Present(text, attr, error)) return false;
    // No copy is made: the view points at the attribute's own characters. An empty attribute
    // counts as present and gives an empty view.
    out = text;
    return true;
}

void ConfigLoadMgr::LogBadRow(const char* tableName, const std::string& error) {
    eng::Log::Error("--------------->", tableName, " error<---------------");
    eng::Log::Error(error);
    eng::Log::Error("");
}
