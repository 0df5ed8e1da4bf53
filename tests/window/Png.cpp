/*
 * Decodes a PNG through stb_image, whose implementation is compiled here, into packed RGB rows.
 */
#include "window/Png.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace window_test {

bool LoadPng(const std::filesystem::path& file, Pixels& out, std::string& error) {
    int channels = 0;
    // The last argument forces three bytes per pixel, matching the stride in Pixels::at.
    unsigned char* data = stbi_load(file.c_str(), &out.w, &out.h, &channels, 3);
    if (!data) {
        error = stbi_failure_reason();
        return false;
    }
    out.rgb.assign(data, data + static_cast<size_t>(out.w) * out.h * 3);
    stbi_image_free(data);
    return true;
}

}  // namespace window_test
