/*
 * Replaces numbered placeholders in a query template with values that were turned to text when
 * each QueryValue was built. FillQuery walks the template once from left to right and does not
 * scan inserted text again, so a brace inside a value cannot act as a placeholder. With the values
 * 7 and "a&b", "x={0}&y={1}" becomes "x=7&y=a%26b".
 */
#include "online/ServerQuery.h"

#include <vector>

#include "engine/platform/Http.h"
#include "engine/platform/Log.h"

QueryValue::QueryValue(std::string_view text) : _encoded(eng::Http::EscapeQueryValue(text)) {}

std::string FillQuery(std::string_view queryTemplate, std::initializer_list<QueryValue> values) {
    const std::vector<const QueryValue*> list = [&] {
        std::vector<const QueryValue*> v;
        for (const QueryValue& q : values) v.push_back(&q);
        return v;
    }();
    std::string out;
    out.reserve(queryTemplate.size() + 16);
    for (size_t i = 0; i < queryTemplate.size(); ++i) {
        const char c = queryTemplate[i];
        if (c == '{') {
            const size_t close = queryTemplate.find('}', i);
            size_t index = 0;
            // Without a closing brace, or with "{}", the brace is copied as an ordinary character,
            // as it is when a non-digit stands inside.
            bool digits = close != std::string_view::npos && close > i + 1;
            for (size_t j = i + 1; digits && j < close; ++j) {
                if (queryTemplate[j] < '0' || queryTemplate[j] > '9') digits = false;
                else index = index * 10 + static_cast<size_t>(queryTemplate[j] - '0');
            }
            if (digits) {
                if (index < list.size()) out += list[index]->encoded();
                else eng::Log::Error("FillQuery: no value for placeholder ", index);
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}
