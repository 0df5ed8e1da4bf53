#pragma once
// Reads one configuration row from its element's attributes, in one walk over them, the way
// the loader reads every row of every table at start-up.
//
// Read() takes the common shape of a row: its attributes are exactly the row type's fields, in
// Fields order, each one readable (ints as eng::ParseInt reads them, floats as eng::ParseFloat,
// text as a view of the value in the parsed file). Any other row (attributes in another order,
// extra or repeated ones, a missing field or a bad value) is left to the loader's field-by-field
// reading, which applies the full rules and names the field that fails (ConfigLoadMgr).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <pugixml.hpp>

#include "core/config/FieldName.h"
#include "engine/codec/Text.h"

// The cell readers of Read(); each answers false for text its type does not read.
namespace row_cells {
// Plain decimals of up to nine digits, nearly every int cell, are read here; anything else
// (spaces, a plus sign, more digits, not a number) goes to the strict parser, which gives the
// same value or refuses.
inline bool Read(const char* text, int& out) {
    const bool negative = *text == '-';
    const char* digits = text + (negative ? 1 : 0);
    const char* p = digits;
    unsigned value = 0;
    while (p - digits < 9 && static_cast<unsigned char>(*p - '0') < 10) value = value * 10 + static_cast<unsigned>(*p++ - '0');
    if (*p == '\0' && p != digits) {
        out = negative ? -static_cast<int>(value) : static_cast<int>(value);
        return true;
    }
    const auto parsed = eng::ParseInt(text);
    if (parsed) out = *parsed;
    return parsed.ok();
}
inline bool Read(const char* text, int64_t& out) {
    const auto parsed = eng::ParseInt64(text);
    if (parsed) out = *parsed;
    return parsed.ok();
}
inline bool Read(const char* text, float& out) {
    const auto parsed = eng::ParseFloat(text);
    if (parsed) out = *parsed;
    return parsed.ok();
}
// The view ends at the NUL the in-place parse wrote after the value.
inline bool Read(const char* text, std::string_view& out) {
    out = text;
    return true;
}
}  // namespace row_cells

template <class T>
class RowReader {
public:
    static constexpr size_t kFieldCount = [] {
        size_t n = 0;
        T::Fields([&](const char*, auto) { return ++n > 0; });
        return n;
    }();
    // The fields' attribute names, in Fields order.
    static constexpr std::array<FieldName, kFieldCount> kNames = [] {
        std::array<FieldName, kFieldCount> names{};
        size_t i = 0;
        T::Fields([&](const char* attr, auto) { return (names[i++] = FieldName(attr), true); });
        return names;
    }();

    // Fills `row` from a row of the common shape; false for any other row. `text` and `size`
    // are the parsed file, followed by FieldName::kPadding NUL bytes.
    static bool Read(const pugi::xml_node& node, T& row, const char* text, size_t size) {
        const auto begin = reinterpret_cast<uintptr_t>(text);
        pugi::xml_attribute a = node.first_attribute();
        size_t i = 0;
        // Inlined so that each field's name and reader are known where they are used.
        const bool whole = T::Fields([&]<class V>(const char*, V T::*member) __attribute__((always_inline)) {
            // Names of an in-place parse lie in the file's buffer, so the word-wise match may
            // read past them; past the last attribute comes the empty one, whose name is "".
            const char* name = a.name();
            if (reinterpret_cast<uintptr_t>(name) - begin >= size || !kNames[i++].Matches(name)) return false;
            if (!row_cells::Read(a.value(), row.*member)) return false;
            a = a.next_attribute();
            return true;
        });
        return whole && *a.name() == '\0';
    }
};
