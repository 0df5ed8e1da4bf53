#pragma once
// A screenshot read back as 8-bit RGB rows, top row first.
#include <filesystem>
#include <string>
#include <vector>

namespace window_test {

struct Pixels {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
};

// False with the reason in `error` when the file is not a readable PNG.
bool LoadPng(const std::filesystem::path& file, Pixels& out, std::string& error);

}  // namespace window_test
