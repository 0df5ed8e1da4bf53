/*
 * Finds the peak of a raw float capture block by block, so memory use doesn't grow with its
 * length.
 */
#include "window/SoundCapture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace window_test {

float CapturedPeak(const std::filesystem::path& raw) {
    std::ifstream in(raw, std::ios::binary);
    std::vector<float> block(4096);
    float peak = 0.f;
    while (in) {
        in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size() * sizeof(float)));
        // The final short read fails the stream, yet its samples still count; division drops a
        // trailing partial float.
        const size_t n = static_cast<size_t>(in.gcount()) / sizeof(float);
        for (size_t i = 0; i < n; ++i)
            if (std::isfinite(block[i])) peak = std::max(peak, std::abs(block[i]));
    }
    return peak;
}

}  // namespace window_test
