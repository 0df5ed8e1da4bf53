#pragma once
// The UI font: DejaVu Sans for Latin, Greek and Cyrillic text, with a CJK font merged in for
// Chinese text where one is installed. Both are looked up in the system font folders.
#include <string>

#include <imgui.h>

namespace eng {

class UiFonts {
public:
    // Builds the font atlas of the current ImGui context at `pixelSize`. Missing font files
    // are reported once and the built-in font is used instead, so text still shows.
    void Load(float pixelSize);
    ImFont* font() const { return font_; }
    float pixelSize() const { return pixelSize_; }
    // What was loaded, for the log.
    const std::string& description() const { return description_; }

private:
    ImFont* font_ = nullptr;
    float pixelSize_ = 13.f;
    std::string description_;
    ImVector<ImWchar> cjkRanges_;  // the atlas reads them when it builds
};

}  // namespace eng
