#pragma once
// The two text forms of the save record, both by member name (GameData::VisitStored):
// - XML for the local file: one element per member; a sub-record is an element of its public
//   fields; a list is an element of items named by their type ("int", "EquipDat", ...); an
//   empty equipment slot is an item marked xsi:nil; booleans "true"/"false"; the language by
//   name; a text that holds nothing is left out.
// - JSON for the packed data text: numbers, booleans, strings (a text that holds nothing is
//   null), arrays, objects of the sub-records' fields, null for an empty slot.
// Date-times are written as local wall-clock time in the XML Schema form without an offset
// ("2026-03-02T17:30:00.0000000") and read back as local time; a text with an offset or "Z" is
// read as the local time of that instant.
//
// Reading applies the members by name onto a fresh record: absent members keep their defaults,
// a list replaces its default, unknown members are skipped. An integer read into a text member
// becomes its decimal text. A member of the wrong kind, or a fixed-size array of another
// length, makes the whole reading fail with an error naming the member.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/GameData.h"
#include "core/save/LocalSaveDat.h"
#include "engine/codec/Result.h"
#include "engine/platform/DateTime.h"

class SaveForms {
public:
    static std::string ToXml(const GameData& data);
    static eng::Result<GameData> GameDataFromXml(std::string_view xml);

    static std::string ToJson(const GameData& data);
    static eng::Result<GameData> GameDataFromJson(std::string_view json);

    static std::string ToJson(const LocalSaveDat& data);
    static eng::Result<LocalSaveDat> LocalSaveDatFromJson(std::string_view json);

    // A list of cabins in the JSON form (null is none), as the server's home replies carry them.
    static eng::Result<std::vector<HomeDat>> HomeDatsFromJson(const nlohmann::json& json);

    static std::string DateTimeText(eng::DateTime value);
    static eng::Result<eng::DateTime> ParseDateTime(std::string_view text);
};
