#pragma once
// Random player names from the nickname table.
#include <string>

class GenerateChineseWords {
public:
    // The name of a uniformly drawn Nickname row; "" when the table is empty. `count` is not
    // used (callers pass 5).
    static std::string GenerateChineseWord(int count);
};
