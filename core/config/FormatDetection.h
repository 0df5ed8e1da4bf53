#pragma once
// Tells whether a text is an e-mail address.
#include <string_view>

class FormatDetection {
public:
    // True when the whole text matches ^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$ with
    // Unicode word and space classes: blanks around are allowed; the name starts with ASCII
    // letters, digits, "_" or "-" and may go on in dot-separated word groups; after "@" come one
    // or more word groups each followed by a dot, then a last group of 2 to 5 word characters.
    // Text that is not valid UTF-8 is no address.
    static bool IsEmail(std::string_view text);
};
