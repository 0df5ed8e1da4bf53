#include "core/config/ConfigLoadMgr.h"

#include <cstring>

#include "engine/codec/Text.h"
#include "engine/codec/Xml.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"

bool ConfigLoadMgr::LoadLocalConfig() {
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

eng::Result<std::shared_ptr<pugi::xml_document>> ConfigLoadMgr::ReadDocument(const std::string& tableName) {
    using Out = eng::Result<std::shared_ptr<pugi::xml_document>>;
    const auto text = eng::Resources::LoadText("Config/" + tableName);
    std::string error;
    if (!text) {
        error = "Config/" + tableName + " is missing or cannot be read";
    } else {
        auto doc = eng::ParseXml(*text);
        if (doc) return doc;
        error = "Config/" + tableName + " is not well-formed XML: " + doc.error();
    }
    eng::Log::Error("------读取", tableName, "配置文件错误------>");
    return Out::Fail(error);
}

bool ConfigLoadMgr::IsRow(const pugi::xml_node& node, const char* tableName) {
    return node.type() == pugi::node_element && std::strcmp(node.name(), tableName) == 0;
}

namespace {
const char* AttrText(const pugi::xml_node& row, const char* attr, std::string& error) {
    const pugi::xml_attribute a = row.attribute(attr);
    if (!a) {
        error = std::string("attribute ") + attr + " is missing";
        return nullptr;
    }
    return a.value();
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

bool ConfigLoadMgr::ReadField(const pugi::xml_node& row, const char* attr, int& out, std::string& error) {
    const char* text = AttrText(row, attr, error);
    return text && Take(eng::ParseInt(text), attr, out, error);
}

bool ConfigLoadMgr::ReadField(const pugi::xml_node& row, const char* attr, int64_t& out, std::string& error) {
    const char* text = AttrText(row, attr, error);
    return text && Take(eng::ParseInt64(text), attr, out, error);
}

bool ConfigLoadMgr::ReadField(const pugi::xml_node& row, const char* attr, float& out, std::string& error) {
    const char* text = AttrText(row, attr, error);
    return text && Take(eng::ParseFloat(text), attr, out, error);
}

bool ConfigLoadMgr::ReadField(const pugi::xml_node& row, const char* attr, std::string& out, std::string& error) {
    const char* text = AttrText(row, attr, error);
    if (!text) return false;
    out = text;
    return true;
}

void ConfigLoadMgr::LogBadRow(const char* tableName, const std::string& error) {
    eng::Log::Error("--------------->", tableName, " error<---------------");
    eng::Log::Error(error);
    eng::Log::Error("");
}
