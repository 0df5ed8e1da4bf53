#pragma once
// Base64 with the standard alphabet and '=' padding, on one line.
#include <string>
#include <string_view>

#include "engine/codec/Result.h"

namespace eng {

std::string Base64Encode(std::string_view bytes);
// Strict: the length must be a multiple of 4, only alphabet characters, '=' only as the last one
// or two characters; white space is rejected.
Result<std::string> Base64Decode(std::string_view text);

}  // namespace eng
