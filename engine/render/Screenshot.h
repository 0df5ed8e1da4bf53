#pragma once
// Reads back the frame just drawn and writes it as a PNG.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/codec/Result.h"

namespace eng {

// The current back buffer (call before the swap), RGB, top row first.
void ReadFrame(int width, int height, std::vector<uint8_t>& rgb);

// Writes RGB rows (top row first) as a PNG; the file appears whole or not at all.
Result<bool> WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace eng
