#pragma once
// Filling an endpoint's query template. Integers go in as plain decimal digits (a minus sign
// for negatives); texts go in percent-encoded (UTF-8), so "&", "=", "+" and blanks reach the
// server unchanged and add no keys.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class QueryValue {
public:
    QueryValue(int value) : _encoded(std::to_string(value)) {}  // NOLINT: implicit on purpose
    QueryValue(long value) : _encoded(std::to_string(value)) {}  // NOLINT
    QueryValue(long long value) : _encoded(std::to_string(value)) {}  // NOLINT
    QueryValue(std::string_view text);  // NOLINT
    QueryValue(const std::string& text) : QueryValue(std::string_view(text)) {}  // NOLINT
    QueryValue(const char* text) : QueryValue(std::string_view(text)) {}  // NOLINT

    const std::string& encoded() const { return _encoded; }

private:
    std::string _encoded;
};

// The template with each "{N}" replaced by the N-th value. A placeholder without a value
// stays empty (and is logged as an error: the caller's list is short).
std::string FillQuery(std::string_view queryTemplate, std::initializer_list<QueryValue> values);
