/*
 * Derives a salted digest for a new password and derives it again to check a login. Both paths go
 * through Derive, which reports failure as an empty string: HashPassword turns that into an
 * exception, CheckPassword into a mismatch.
 */
#include "server/Passwords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace gameserver {

namespace {

constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;

std::string Derive(std::string_view password, const std::string& salt, int64_t iterations) {
    std::string out(kDigestBytes, '\0');
    // The range keeps the cast to int lossless and bounds the time one derivation can take.
    if (iterations < 1 || iterations > 10'000'000 ||
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          static_cast<int>(iterations), EVP_sha256(), kDigestBytes,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return {};
    return out;
}

}  // namespace

PasswordDigest HashPassword(std::string_view password, int64_t iterations) {
    PasswordDigest d;
    d.iterations = iterations;
    d.salt.assign(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(d.salt.data()), kSaltBytes) != 1)
        throw std::runtime_error("no random bytes for a password salt");
    d.digest = Derive(password, d.salt, iterations);
    if (d.digest.empty()) throw std::runtime_error("the password digest failed");
    return d;
}

bool CheckPassword(std::string_view password, const PasswordDigest& stored) {
    const std::string digest = Derive(password, stored.salt, stored.iterations);
    // CRYPTO_memcmp reads the same length from both buffers, so the sizes must agree first. The
    // empty test stops a failed derivation from matching an empty stored digest.
    return !digest.empty() && digest.size() == stored.digest.size() &&
           CRYPTO_memcmp(digest.data(), stored.digest.data(), digest.size()) == 0;
}

}  // namespace gameserver
