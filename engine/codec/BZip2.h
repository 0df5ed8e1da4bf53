#pragma once
// BZip2: one standard stream, block size 9 ("BZh9").
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/codec/Result.h"

namespace eng {

// Output larger than this is refused, so a small hostile input cannot claim unbounded memory.
inline constexpr size_t kBZip2MaxOutput = size_t{256} << 20;

std::string BZip2Compress(std::string_view bytes);
// Exactly one stream: empty, truncated or corrupt input, bytes after the end of the stream, or
// output above maxOutput are errors.
Result<std::string> BZip2Decompress(std::string_view bytes, size_t maxOutput = kBZip2MaxOutput);

}  // namespace eng
