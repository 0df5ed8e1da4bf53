#pragma once
// Passwords are kept only as salted PBKDF2-HMAC-SHA256 digests; the clear text never reaches
// the store or the log.
#include <cstdint>
#include <string>
#include <string_view>

namespace gameserver {

struct PasswordDigest {
    std::string salt;    // 16 random bytes
    std::string digest;  // 32 bytes
    int64_t iterations = 0;
};

// Throws std::runtime_error when no random salt is available.
PasswordDigest HashPassword(std::string_view password, int64_t iterations);
// Compares in constant time.
bool CheckPassword(std::string_view password, const PasswordDigest& stored);

}  // namespace gameserver
