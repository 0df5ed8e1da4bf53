#pragma once
// The packed data text: Base64 (standard alphabet, "=" padding, one line) of one BZip2 stream
// of UTF-8 text. The save record travels to the game server in this form and so do the
// server's home data and the per-player extras.
#include <string>
#include <string_view>

#include "engine/codec/BZip2.h"
#include "engine/codec/Result.h"

class ZIP {
public:
    static std::string CompressStringToString(std::string_view text) { return CompressByteToString(text); }
    // Fails on malformed Base64, a damaged BZip2 stream, text that is not UTF-8 or text longer
    // than maxOutput bytes.
    static eng::Result<std::string> DecompressStringToString(std::string_view packed,
                                                             size_t maxOutput = eng::kBZip2MaxOutput);

    // The same steps split at the byte arrays.
    static std::string CompressByteToString(std::string_view bytes);
    static std::string CompressByteToByte(std::string_view bytes);
    static eng::Result<std::string> DecompressByteToString(std::string_view compressed,
                                                           size_t maxOutput = eng::kBZip2MaxOutput);
};
