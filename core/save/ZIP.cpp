/*
 * Packs text with BZip2 first and Base64 second, and unpacks in the reverse order. An unpacking
 * step that fails returns its error at once, so the next step runs only on good input.
 */
#include "core/save/ZIP.h"

#include "engine/codec/BZip2.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Text.h"

std::string ZIP::CompressByteToByte(std::string_view bytes) { return eng::BZip2Compress(bytes); }

std::string ZIP::CompressByteToString(std::string_view bytes) { return eng::Base64Encode(CompressByteToByte(bytes)); }

eng::Result<std::string> ZIP::DecompressByteToString(std::string_view compressed, size_t maxOutput) {
    auto text = eng::BZip2Decompress(compressed, maxOutput);
    if (!text) return eng::Result<std::string>::Fail("packed text: " + text.error());
    // Checked after unpacking, because a stream can decompress without error and still hold bytes
    // that are not text.
    if (!eng::IsValidUtf8(*text)) return eng::Result<std::string>::Fail("packed text: the content is not UTF-8");
    return text;
}

eng::Result<std::string> ZIP::DecompressStringToString(std::string_view packed, size_t maxOutput) {
    auto bytes = eng::Base64Decode(packed);
    if (!bytes) return eng::Result<std::string>::Fail("packed text: " + bytes.error());
    return DecompressByteToString(*bytes, maxOutput);
}
