/*
 * Turns save records into XML or JSON text and back by letting one member list serve four
 * visitors. Record<T>::Describe, or GameData::VisitStored for the whole record, calls the visitor
 * with each member's name and reference; the writer or reader then picks an overload by the
 * member's type and recurses for sub-records. Readers return an empty string for success and
 * otherwise an error text that gains a prefix at each level on the way out. A new member type
 * therefore needs an overload in both writers and both readers, and a new sub-record type needs a
 * Record specialization.
 */
#include "core/save/SaveForms.h"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/codec/Json.h"
#include "engine/codec/Text.h"
#include "engine/codec/Xml.h"
#include "engine/platform/Device.h"

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// ---- the sub-records: element name and stored members ----
template <class T>
struct Record;

// The general template is only declared, so using a type without a specialization fails to
// compile. name is the XML item element and the label in error texts. Describe is shared by
// writing, where S is const, and reading, where it is not. The strings given to v are the stored
// keys, so after changing one, existing text no longer fills that member and it keeps its default.
template <>
struct Record<EquipDat> {
    static constexpr const char* name = "EquipDat";
    template <class S, class V>
    static void Describe(S& d, V& v) {
        v("id", d.id);
        v("equipId", d.equipId);
        v("lv", d.lv);
    }
};

template <>
struct Record<GoodsDat> {
    static constexpr const char* name = "GoodsDat";
    template <class S, class V>
    static void Describe(S& d, V& v) {
        v("goodId", d.goodId);
        v("count", d.count);
    }
};

template <>
struct Record<HomeLayoutDat> {
    static constexpr const char* name = "HomeLayoutDat";
    template <class S, class V>
    static void Describe(S& d, V& v) {
        v("id", d.id);
        v("lv", d.lv);
    }
};

template <>
struct Record<HomeLayoutDats> {
    static constexpr const char* name = "HomeLayoutDats";
    template <class S, class V>
    static void Describe(S& d, V& v) {
        // The order of the list must be kept, as an item's height in the cell has no field of its
        // own.
        v("items", d.items);
    }
};

template <>
struct Record<HomeDat> {
    static constexpr const char* name = "HomeDat";
    template <class S, class V>
    static void Describe(S& d, V& v) {
        // Cells carry no index, so their place in the list is what ties them to the grid.
        v("dat", d.dat);
    }
};

template <>
struct Record<HomeEditEleDat> {
    static constexpr const char* name = "HomeEditEleDat";
    template <class S, class V>
    static void Describe(S& d, V& v) {
        v("id", d.id);
        v("lv", d.lv);
        v("count", d.count);
    }
};

template <>
struct Record<AttentionDataInfo> {
    static constexpr const char* name = "AttentionDataInfo";
    template <class S, class V>
    static void Describe(S& d, V& v) {
        v("playerId", d.playerId);
        v("nickName", d.nickName);
        v("homeLv", d.homeLv);
    }
};

template <>
struct Record<ChallengeLog> {
    static constexpr const char* name = "ChallengeLog";
    template <class S, class V>
    static void Describe(S& d, V& v) {
        v("id", d.id);
        v("playerId", d.playerId);
        v("nickName", d.nickName);
        v("result", d.result);
        v("otherNickName", d.otherNickName);
        v("reward", d.reward);
        v("updateTime", d.updateTime);
    }
};

template <>
struct Record<LocalSaveDat> {
    static constexpr const char* name = "LocalSaveDat";
    template <class S, class V>
    static void Describe(S& d, V& v) {
        v("lastLoginTime", d.lastLoginTime);
        v("lTime_weaponGirl", d.lTime_weaponGirl);
        v("weaponGirlRefresh", d.weaponGirlRefresh);
    }
};

template <>
struct Record<GameData> {
    static constexpr const char* name = "GameData";
    template <class S, class V>
    static void Describe(S& d, V& v) {
        // Lets the JSON helpers take the whole record like a sub-record; the XML functions call
        // VisitStored directly.
        GameData::VisitStored(d, v);
    }
};

// Upper bound for a language read as a number; a value placed after Other in the enum would be
// written but refused on reading.
constexpr int kLastLanguage = static_cast<int>(eng::SystemLanguage::Other);

// ---- XML ----

class XmlWriter {
public:
    explicit XmlWriter(pugi::xml_node node) : _node(node) {}

    void operator()(const char* name, const int& v) { Text(name, std::to_string(v)); }
    void operator()(const char* name, const int64_t& v) { Text(name, std::to_string(v)); }
    void operator()(const char* name, const bool& v) { Text(name, v ? "true" : "false"); }
    // A left-out text reads back as whatever a fresh record holds there.
    void operator()(const char* name, const std::string& v) {
        if (!v.empty()) Text(name, v);
    }
    void operator()(const char* name, const eng::DateTime& v) { Text(name, SaveForms::DateTimeText(v)); }
    void operator()(const char* name, const eng::SystemLanguage& v) {
        Text(name, std::string(eng::Device::LanguageName(v)));
    }
    void operator()(const char* name, const std::vector<int>& v) { Ints(name, v.data(), v.size()); }
    template <size_t N>
    void operator()(const char* name, const std::array<int, N>& v) {
        Ints(name, v.data(), N);
    }
    // vector<int> does not come here: the plain overload above wins over a template. An empty list
    // still writes its parent element, which on reading empties the list rather than leaving the
    // default.
    template <class R>
    void operator()(const char* name, const std::vector<R>& list) {
        pugi::xml_node parent = _node.append_child(name);
        for (const R& item : list) {
            XmlWriter w(parent.append_child(Record<R>::name));
            Record<R>::Describe(item, w);
        }
    }
    // Writes one item for each slot, filled or not, because an item's position is its slot number.
    // With N = 3 and only slot 1 filled, the items are nil, record, nil.
    template <class R, size_t N>
    void operator()(const char* name, const std::array<std::optional<R>, N>& slots) {
        pugi::xml_node parent = _node.append_child(name);
        for (const std::optional<R>& slot : slots) {
            pugi::xml_node item = parent.append_child(Record<R>::name);
            if (!slot) {
                item.append_attribute("xsi:nil") = "true";
                continue;
            }
            XmlWriter w(item);
            Record<R>::Describe(*slot, w);
        }
    }
    // Writes the element without its value, so the text does not carry it; reading that element
    // back gives an empty string.
    void operator()(const char* name, GameData::Secret<const std::string>&) { _node.append_child(name); }
    // An empty list is left out here, whereas a plain empty vector<int> leaves an empty element.
    void operator()(const char* name, GameData::Nullable<const std::vector<int>>& v) {
        if (!v.value.empty()) (*this)(name, v.value);
    }
    // Computed members go into the JSON only; XML leaves them out and both readers ignore them.
    void operator()(const char*, GameData::Computed&) {}

private:
    void Text(const char* name, const std::string& text) {
        _node.append_child(name).append_child(pugi::node_pcdata).set_value(text.c_str());
    }
    void Ints(const char* name, const int* values, size_t count) {
        pugi::xml_node parent = _node.append_child(name);
        for (size_t i = 0; i < count; ++i)
            parent.append_child("int").append_child(pugi::node_pcdata).set_value(std::to_string(values[i]).c_str());
    }

    pugi::xml_node _node;
};

// Fills a record that already holds its defaults from the children of _node. One object serves a
// single record; nested records get their own reader, so error covers one level at a time.
class XmlReader {
public:
    explicit XmlReader(pugi::xml_node node) : _node(node) {}

    // The first failure, naming the member; empty while all is well.
    std::string error;

    template <class T>
    void operator()(const char* name, T& value) {
        // Describe cannot be stopped midway, so after a failure the remaining visits return here
        // and leave the first error in place.
        if (!error.empty()) return;
        const pugi::xml_node child = _node.child(name);
        if (!child) return;
        std::string why = Read(child, value);
        // Each level adds its name: a bad lv in the second item of a cell gives "items:
        // HomeLayoutDat 1: lv: not a 32-bit integer".
        if (!why.empty()) error = std::string(name) + ": " + why;
    }

private:
    static std::string Read(const pugi::xml_node& n, int& v) {
        auto r = eng::ParseInt(n.child_value());
        if (!r) return "not a 32-bit integer";
        v = *r;
        return {};
    }
    static std::string Read(const pugi::xml_node& n, int64_t& v) {
        auto r = eng::ParseInt64(n.child_value());
        if (!r) return "not a 64-bit integer";
        v = *r;
        return {};
    }
    // The match is exact, so "True" or an empty element fails the reading.
    static std::string Read(const pugi::xml_node& n, bool& v) {
        const std::string_view t = n.child_value();
        if (t == "true" || t == "1") v = true;
        else if (t == "false" || t == "0") v = false;
        else return "not a boolean";
        return {};
    }
    static std::string Read(const pugi::xml_node& n, std::string& v) {
        v = n.child_value();
        return {};
    }
    static std::string Read(const pugi::xml_node& n, eng::DateTime& v) {
        auto r = SaveForms::ParseDateTime(n.child_value());
        if (!r) return r.error();
        v = *r;
        return {};
    }
    static std::string Read(const pugi::xml_node& n, eng::SystemLanguage& v) {
        v = eng::Device::ParseLanguage(n.child_value());
        return {};
    }
    // Children with other names are passed over. On failure out keeps the items read so far, so
    // callers must drop it with the error.
    static std::string ReadInts(const pugi::xml_node& n, std::vector<int>& out) {
        out.clear();
        for (pugi::xml_node item : n.children("int")) {
            auto r = eng::ParseInt(item.child_value());
            if (!r) return "an item is not a 32-bit integer";
            out.push_back(*r);
        }
        return {};
    }
    static std::string Read(const pugi::xml_node& n, std::vector<int>& v) { return ReadInts(n, v); }
    template <size_t N>
    static std::string Read(const pugi::xml_node& n, std::array<int, N>& v) {
        // Read into a vector first so that the count is checked before the copy; copying more than
        // N items would run past the array.
        std::vector<int> items;
        std::string why = ReadInts(n, items);
        if (!why.empty()) return why;
        if (items.size() != N) return "holds " + std::to_string(items.size()) + " items, not " + std::to_string(N);
        std::copy(items.begin(), items.end(), v.begin());
        return {};
    }
    template <class R>
    static std::string ReadRecord(const pugi::xml_node& n, R& out) {
        XmlReader r(n);
        Record<R>::Describe(out, r);
        return r.error;
    }
    template <class R>
    static std::string Read(const pugi::xml_node& n, std::vector<R>& list) {
        list.clear();
        for (pugi::xml_node item : n.children(Record<R>::name)) {
            R value;
            std::string why = ReadRecord(item, value);
            if (!why.empty()) return std::string(Record<R>::name) + " " + std::to_string(list.size()) + ": " + why;
            list.push_back(std::move(value));
        }
        return {};
    }
    template <class R, size_t N>
    static std::string Read(const pugi::xml_node& n, std::array<std::optional<R>, N>& slots) {
        std::array<std::optional<R>, N> read;
        size_t count = 0;
        for (pugi::xml_node item : n.children(Record<R>::name)) {
            if (count == N) return "holds more than " + std::to_string(N) + " items";
            // An item without the attribute gives "" and is read as a record. A nil item leaves
            // its slot empty but still counts below, which keeps later items in their own slots.
            if (std::strcmp(item.attribute("xsi:nil").value(), "true") != 0) {
                R value;
                std::string why = ReadRecord(item, value);
                if (!why.empty()) return "slot " + std::to_string(count) + ": " + why;
                read[count] = std::move(value);
            }
            ++count;
        }
        if (count != N) return "holds " + std::to_string(count) + " items, not " + std::to_string(N);
        slots = std::move(read);
        return {};
    }
    static std::string Read(const pugi::xml_node& n, GameData::Secret<std::string>& v) { return Read(n, v.value); }
    static std::string Read(const pugi::xml_node& n, GameData::Nullable<std::vector<int>>& v) {
        return ReadInts(n, v.value);
    }
    static std::string Read(const pugi::xml_node&, GameData::Computed&) { return {}; }

    pugi::xml_node _node;
};

// ---- JSON ----

class JsonWriter {
public:
    // Writes into obj by reference, so obj must outlive the writer. OrderedJson keeps the keys in
    // visiting order, where plain nlohmann::json would sort them.
    explicit JsonWriter(OrderedJson& obj) : _obj(obj) {}

    void operator()(const char* name, const int& v) { _obj[name] = v; }
    void operator()(const char* name, const int64_t& v) { _obj[name] = v; }
    void operator()(const char* name, const bool& v) { _obj[name] = v; }
    void operator()(const char* name, const std::string& v) { _obj[name] = Text(v); }
    void operator()(const char* name, const eng::DateTime& v) { _obj[name] = SaveForms::DateTimeText(v); }
    // The number, where XML uses the name; JsonReader takes both.
    void operator()(const char* name, const eng::SystemLanguage& v) { _obj[name] = static_cast<int>(v); }
    void operator()(const char* name, const std::vector<int>& v) { _obj[name] = v; }
    template <size_t N>
    void operator()(const char* name, const std::array<int, N>& v) {
        _obj[name] = v;
    }
    template <class R>
    void operator()(const char* name, const std::vector<R>& list) {
        OrderedJson array = OrderedJson::array();
        for (const R& item : list) array.push_back(Object(item));
        _obj[name] = std::move(array);
    }
    template <class R, size_t N>
    void operator()(const char* name, const std::array<std::optional<R>, N>& slots) {
        OrderedJson array = OrderedJson::array();
        for (const std::optional<R>& slot : slots) array.push_back(slot ? Object(*slot) : OrderedJson(nullptr));
        _obj[name] = std::move(array);
    }
    // Keeps the key but not the value: an empty string, unlike the null of an ordinary empty text.
    // Read back, either one clears the member.
    void operator()(const char* name, GameData::Secret<const std::string>&) { _obj[name] = ""; }
    void operator()(const char* name, GameData::Nullable<const std::vector<int>>& v) {
        // An empty list is null here and not []; ReadInts takes both as empty.
        if (v.value.empty()) _obj[name] = nullptr;
        else _obj[name] = v.value;
    }
    void operator()(const char* name, GameData::Computed& v) { _obj[name] = v.value; }

    template <class R>
    static OrderedJson Object(const R& record) {
        OrderedJson obj = OrderedJson::object();
        JsonWriter w(obj);
        Record<R>::Describe(record, w);
        return obj;
    }

private:
    static OrderedJson Text(const std::string& v) { return v.empty() ? OrderedJson(nullptr) : OrderedJson(v); }

    OrderedJson& _obj;
};

// JSON counterpart of XmlReader, with the same rules for absent members and first errors. It
// differs on null: a key holding null is present, so it reaches Read, which empties a text or list
// but fails for a fixed-size array.
class JsonReader {
public:
    explicit JsonReader(const Json& obj) : _obj(obj) {}

    std::string error;

    template <class T>
    void operator()(const char* name, T& value) {
        if (!error.empty()) return;
        const auto it = _obj.find(name);
        if (it == _obj.end()) return;
        std::string why = Read(*it, value);
        if (!why.empty()) error = std::string(name) + ": " + why;
    }

    // One value read as a member of type T would be.
    template <class T>
    static std::string ReadValue(const Json& j, T& out) {
        return Read(j, out);
    }

    template <class R>
    static std::string ReadRecord(const Json& j, R& out) {
        // Checked first because find on a non-object finds nothing, so each member would count as
        // absent and the value would pass as a record of defaults.
        if (!j.is_object()) return "not an object";
        JsonReader r(j);
        Record<R>::Describe(out, r);
        return r.error;
    }

private:
    static std::string Read(const Json& j, int& v) {
        auto r = eng::JsonAsInt32(j);
        if (!r) return r.error();
        v = *r;
        return {};
    }
    static std::string Read(const Json& j, int64_t& v) {
        auto r = eng::JsonAsInt64(j);
        if (!r) return r.error();
        v = *r;
        return {};
    }
    static std::string Read(const Json& j, bool& v) {
        auto r = eng::JsonAsBool(j);
        if (!r) return r.error();
        v = *r;
        return {};
    }
    static std::string Read(const Json& j, std::string& v) {
        // null is what JsonWriter puts for an empty text. Integers pass; fractions and booleans do
        // not.
        if (j.is_null()) v.clear();
        else if (j.is_string() || j.is_number_integer()) v = eng::JsonAsText(j);
        else return "not a text";
        return {};
    }
    static std::string Read(const Json& j, eng::DateTime& v) {
        if (!j.is_string()) return "not a date-time text";
        auto r = SaveForms::ParseDateTime(j.get_ref<const Json::string_t&>());
        if (!r) return r.error();
        v = *r;
        return {};
    }
    static std::string Read(const Json& j, eng::SystemLanguage& v) {
        if (j.is_string()) {
            v = eng::Device::ParseLanguage(j.get_ref<const Json::string_t&>());
            return {};
        }
        auto r = eng::JsonAsInt32(j);
        // The range check comes before the cast, so a number outside 0 to kLastLanguage does not
        // become an enum value.
        if (!r || *r < 0 || *r > kLastLanguage) return "not a language";
        v = static_cast<eng::SystemLanguage>(*r);
        return {};
    }
    static std::string ReadInts(const Json& j, std::vector<int>& out) {
        if (j.is_null()) {
            out.clear();
            return {};
        }
        if (!j.is_array()) return "not an array";
        // Collected aside, so a bad item leaves out unchanged, unlike in XmlReader::ReadInts.
        std::vector<int> items;
        items.reserve(j.size());
        for (const Json& item : j) {
            auto r = eng::JsonAsInt32(item);
            if (!r) return "an item is not a 32-bit integer";
            items.push_back(*r);
        }
        out = std::move(items);
        return {};
    }
    static std::string Read(const Json& j, std::vector<int>& v) { return ReadInts(j, v); }
    template <size_t N>
    static std::string Read(const Json& j, std::array<int, N>& v) {
        std::vector<int> items;
        // ReadInts alone would take null as zero items; testing the kind here reports it as "not
        // an array".
        std::string why = j.is_array() ? ReadInts(j, items) : "not an array";
        if (!why.empty()) return why;
        if (items.size() != N) return "holds " + std::to_string(items.size()) + " items, not " + std::to_string(N);
        std::copy(items.begin(), items.end(), v.begin());
        return {};
    }
    template <class R>
    static std::string Read(const Json& j, std::vector<R>& list) {
        if (j.is_null()) {
            list.clear();
            return {};
        }
        if (!j.is_array()) return "not an array";
        std::vector<R> items;
        items.reserve(j.size());
        for (const Json& item : j) {
            if (item.is_null()) continue;  // a hole in a list holds no record
            R value;
            std::string why = ReadRecord(item, value);
            // The index counts the records kept, not array positions: for [null, bad] it is 0,
            // since the null was skipped.
            if (!why.empty()) return std::string(Record<R>::name) + " " + std::to_string(items.size()) + ": " + why;
            items.push_back(std::move(value));
        }
        list = std::move(items);
        return {};
    }
    template <class R, size_t N>
    static std::string Read(const Json& j, std::array<std::optional<R>, N>& slots) {
        if (!j.is_array()) return "not an array";
        if (j.size() != N) return "holds " + std::to_string(j.size()) + " items, not " + std::to_string(N);
        std::array<std::optional<R>, N> read;
        for (size_t i = 0; i < N; ++i) {
            // Here a null keeps its place: index i is the slot, while a list drops nulls and
            // closes up.
            if (j[i].is_null()) continue;
            R value;
            std::string why = ReadRecord(j[i], value);
            if (!why.empty()) return "slot " + std::to_string(i) + ": " + why;
            read[i] = std::move(value);
        }
        slots = std::move(read);
        return {};
    }
    static std::string Read(const Json& j, GameData::Secret<std::string>& v) { return Read(j, v.value); }
    static std::string Read(const Json& j, GameData::Nullable<std::vector<int>>& v) { return ReadInts(j, v.value); }
    // ToJson writes these members, so their keys do turn up on reading; they are accepted and
    // ignored.
    static std::string Read(const Json&, GameData::Computed&) { return {}; }

    const Json& _obj;
};

// Compact single-line output with non-ASCII characters left as they are. Invalid UTF-8 in a text
// becomes the replacement character; the default handler would throw instead.
std::string Dump(const OrderedJson& j) { return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

// Syntax errors and member errors alike get the record name in front, for example "LocalSaveDat:
// weaponGirlRefresh: " and then the reason. The record is built locally and returned only on
// success, so a caller does not see a half-filled one.
template <class R>
eng::Result<R> FromJsonText(std::string_view text) {
    auto json = eng::ParseJson(text);
    if (!json) return eng::Result<R>::Fail(std::string(Record<R>::name) + ": " + json.error());
    R value;
    std::string why = JsonReader::ReadRecord(*json, value);
    if (!why.empty()) return eng::Result<R>::Fail(std::string(Record<R>::name) + ": " + why);
    return value;
}

}  // namespace

std::string SaveForms::ToXml(const GameData& data) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("GameData");
    // Declares the prefix used by xsi:nil on empty slots; without it the output would not be
    // namespace-valid XML.
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    XmlWriter w(root);
    GameData::VisitStored(data, w);
    return eng::XmlToString(doc, true);
}

eng::Result<GameData> SaveForms::GameDataFromXml(std::string_view xml) {
    using R = eng::Result<GameData>;
    auto doc = eng::ParseXml(xml);
    if (!doc) return R::Fail("GameData: " + doc.error());
    // root is a handle into the parsed document, so doc must stay alive until the visit is over.
    const pugi::xml_node root = (*doc)->document_element();
    // Without this check another document would load as a record of pure defaults, since absent
    // members are no error.
    if (std::strcmp(root.name(), "GameData") != 0) return R::Fail("GameData: the root element is not GameData");
    GameData data;
    XmlReader r(root);
    GameData::VisitStored(data, r);
    if (!r.error.empty()) return R::Fail("GameData: " + r.error);
    return data;
}

std::string SaveForms::ToJson(const GameData& data) { return Dump(JsonWriter::Object(data)); }

eng::Result<GameData> SaveForms::GameDataFromJson(std::string_view json) { return FromJsonText<GameData>(json); }

std::string SaveForms::ToJson(const LocalSaveDat& data) { return Dump(JsonWriter::Object(data)); }

eng::Result<LocalSaveDat> SaveForms::LocalSaveDatFromJson(std::string_view json) {
    return FromJsonText<LocalSaveDat>(json);
}

eng::Result<std::vector<HomeDat>> SaveForms::HomeDatsFromJson(const nlohmann::json& json) {
    std::vector<HomeDat> homes;
    std::string why = JsonReader::ReadValue(json, homes);
    if (!why.empty()) return eng::Result<std::vector<HomeDat>>::Fail("homeDats: " + why);
    return homes;
}

std::string SaveForms::DateTimeText(eng::DateTime value) {
    // Rebuilt with kind Unspecified so that no offset is written; the ticks, and with them the
    // wall-clock time, stay the same whatever kind came in.
    return eng::DateTime(value.Ticks(), eng::DateTimeKind::Unspecified).ToIso8601();
}

eng::Result<eng::DateTime> SaveForms::ParseDateTime(std::string_view text) {
    auto parsed = eng::DateTime::ParseIso8601(text);
    // Tried only when the ISO form does not match; if this fails too, the error reported is the
    // one from this second attempt.
    if (!parsed) parsed = eng::DateTime::Parse(text);
    if (!parsed) return eng::Result<eng::DateTime>::Fail("not a date-time: " + parsed.error());
    eng::DateTime t = *parsed;
    // A UTC value is shifted to local time; others keep their ticks and only get the Local kind.
    // On a device two hours ahead of UTC, 17:30Z becomes 19:30, while 17:30 without an offset
    // stays 17:30.
    if (t.Kind() == eng::DateTimeKind::Utc) t = t.ToLocalTime();
    return eng::DateTime(t.Ticks(), eng::DateTimeKind::Local);
}
