#pragma once
// Small helpers shared by the codec tests.
#include <cstdint>
#include <string>
#include <string_view>

namespace codec_test {

inline std::string FromHex(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

inline std::string ToHex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        out += kHex[static_cast<unsigned char>(c) >> 4];
        out += kHex[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

// Deterministic bytes: a mix of runs and noise, so compressors have work to do.
inline std::string MixedBytes(size_t n, uint32_t seed = 1) {
    std::string out;
    out.reserve(n);
    uint32_t x = seed;
    while (out.size() < n) {
        x = x * 1664525u + 1013904223u;
        if ((x >> 28) < 4) out.append(std::min<size_t>((x >> 8) & 63, n - out.size()), static_cast<char>(x >> 16));
        else out += static_cast<char>(x >> 24);
    }
    return out;
}

inline std::string AllBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
    return s;
}

}  // namespace codec_test
