#pragma once
// AES-256 over OpenSSL: ECB with PKCS7 padding for the game's packed data (a fixed format, not a
// protection of secrets), and GCM for secrets kept at rest.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/codec/Result.h"

namespace eng {

// The key must be exactly 32 bytes.
Result<std::string> Aes256EcbEncrypt(std::string_view plain, std::string_view key);
// Cipher text must be a non-empty multiple of 16 bytes with valid PKCS7 padding.
Result<std::string> Aes256EcbDecrypt(std::string_view cipher, std::string_view key);

// nonce(12) || cipher || tag(16), with a fresh random nonce per call.
Result<std::string> AesGcmSeal(std::string_view plain, std::string_view key32);
// Any change to nonce, cipher text or tag (or the wrong key) is an error.
Result<std::string> AesGcmOpen(std::string_view sealed, std::string_view key32);

// Bytes from the system's cryptographic generator. Throws std::runtime_error if it cannot
// deliver: there is no safe fallback for key or nonce material.
std::string RandomBytes(size_t n);

}  // namespace eng
