/*
 * Turns the back buffer into tightly packed RGB rows, and such rows into a PNG. What ReadFrame
 * leaves in the caller's buffer can go to WritePng as it is, given the same size. The PNG is built
 * in memory first and goes to disk only when encoding has succeeded.
 */
#include "engine/render/Screenshot.h"

#include <cstring>
#include <string>

#include <stb_image_write.h>

#include "engine/platform/Paths.h"
#include "engine/render/Gl.h"

namespace eng {

void ReadFrame(int width, int height, std::vector<uint8_t>& rgb) {
    const size_t row = static_cast<size_t>(width) * 3;
    rgb.resize(row * static_cast<size_t>(height));
    if (width <= 0 || height <= 0) return;
    // Rows must carry no padding: the default alignment of 4 would stretch a 5 pixel row from 15
    // to 16 bytes and overrun rgb.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    // GL reads bottom row first; images go top row first.
    std::vector<uint8_t> tmp(row);
    // An odd middle row is already in place: height 5 swaps rows 0 and 4, then 1 and 3.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgb.data() + static_cast<size_t>(y) * row;
        uint8_t* b = rgb.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

Result<bool> WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgb) {
    if (width <= 0 || height <= 0 || rgb.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
        return Result<bool>::Fail("no frame to write");
    std::string png;
    const auto append = [](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3) || png.empty())
        return Result<bool>::Fail("PNG encoding failed");
    return Paths::WriteFileAtomic(path, png);
}

}  // namespace eng
