/*
 * Encrypts and decrypts byte strings with AES-256 through OpenSSL's EVP interface. Both ECB
 * functions go through EcbRun, while the GCM pair lays out and takes apart nonce, cipher text and
 * tag itself; the two modes share UpdateAll for feeding the data. Each run owns a fresh context
 * and follows the EVP order of init, update, final. Cipher failures come back as a Result error,
 * whereas RandomBytes throws.
 */
#include "engine/codec/Aes.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace eng {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlock = 16;
// The GCM init calls pass no nonce length, so this must stay equal to the cipher's default.
// Together with kTagSize it also fixes the sealed layout: data sealed under other sizes would no
// longer open.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// EVP counts in int; longer texts go through in pieces.
constexpr size_t kMaxChunk = size_t{1} << 30;

using R = Result<std::string>;

// Frees the context on every return path, so the early error returns need no clean-up of their
// own.
struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

const unsigned char* U(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* U(std::string& s, size_t at) { return reinterpret_cast<unsigned char*>(s.data()) + at; }

// Runs Update over the whole input in pieces; returns the number of bytes written or -1.
long long UpdateAll(EVP_CIPHER_CTX* ctx, bool encrypt, std::string_view in, std::string& out, size_t at) {
    // The caller must have sized out already, since nothing here grows it. Empty input makes no
    // call and returns 0, which leaves all the work to Final.
    size_t written = 0;
    for (size_t pos = 0; pos < in.size();) {
        const size_t chunk = std::min(in.size() - pos, kMaxChunk);
        int len = 0;
        const int ok = encrypt ? EVP_EncryptUpdate(ctx, U(out, at + written), &len, U(in) + pos, static_cast<int>(chunk))
                               : EVP_DecryptUpdate(ctx, U(out, at + written), &len, U(in) + pos, static_cast<int>(chunk));
        if (ok != 1) return -1;
        // EVP may hold back part of a block, so the write position advances by len and not by
        // chunk.
        written += static_cast<size_t>(len);
        pos += chunk;
    }
    return static_cast<long long>(written);
}

R EcbRun(bool encrypt, std::string_view in, std::string_view key) {
    if (key.size() != kKeySize) return R::Fail("AES: key must be 32 bytes, got " + std::to_string(key.size()));
    if (!encrypt && (in.empty() || in.size() % kBlock != 0)) {
        return R::Fail("AES: cipher text length " + std::to_string(in.size()) + " is not a positive multiple of 16");
    }
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return R::Fail("AES: out of memory");
    const int init = encrypt ? EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, U(key), nullptr)
                             : EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, U(key), nullptr);
    if (init != 1) return R::Fail("AES: cipher set-up failed");
    // The spare block is room for the padding. 20 bytes in give a 36-byte buffer; Update fills 16,
    // Final another 16, and the resize cuts it to 32. An input of exactly 16 also gives 32,
    // because padding adds at least one byte.
    std::string out(in.size() + kBlock, '\0');
    const long long n = UpdateAll(ctx.get(), encrypt, in, out, 0);
    if (n < 0) return R::Fail("AES: cipher failed");
    int tail = 0;
    // When decrypting, Update withholds the last block, and Final writes it only after checking
    // and removing its padding.
    const int fin = encrypt ? EVP_EncryptFinal_ex(ctx.get(), U(out, static_cast<size_t>(n)), &tail)
                            : EVP_DecryptFinal_ex(ctx.get(), U(out, static_cast<size_t>(n)), &tail);
    if (fin != 1) return R::Fail(encrypt ? "AES: cipher failed" : "AES: bad padding (wrong key or corrupt data)");
    out.resize(static_cast<size_t>(n) + static_cast<size_t>(tail));
    return out;
}

}  // namespace

R Aes256EcbEncrypt(std::string_view plain, std::string_view key) { return EcbRun(true, plain, key); }
R Aes256EcbDecrypt(std::string_view cipher, std::string_view key) { return EcbRun(false, cipher, key); }

R AesGcmSeal(std::string_view plain, std::string_view key32) {
    if (key32.size() != kKeySize) return R::Fail("AES-GCM: key must be 32 bytes, got " + std::to_string(key32.size()));
    // Sealing 10 bytes gives 38: the nonce at 0 to 11, cipher text at 12 to 21 and the tag at 22
    // to 37.
    std::string out(kNonceSize + plain.size() + kTagSize, '\0');
    // GCM must not see the same nonce twice under one key, so without random bytes nothing is
    // sealed. The nonce goes straight to its place in out, where the init call reads it.
    if (RAND_bytes(U(out, 0), static_cast<int>(kNonceSize)) != 1) return R::Fail("AES-GCM: no random nonce available");
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return R::Fail("AES-GCM: out of memory");
    // The default GCM nonce length is 12 bytes.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, U(key32), U(out, 0)) != 1) {
        return R::Fail("AES-GCM: cipher set-up failed");
    }
    const long long n = UpdateAll(ctx.get(), true, plain, out, kNonceSize);
    int tail = 0;
    // GCM adds no padding, so the cipher text must be exactly as long as the plain text; the tag's
    // offset below relies on that.
    if (n < 0 || EVP_EncryptFinal_ex(ctx.get(), U(out, kNonceSize + static_cast<size_t>(n)), &tail) != 1 ||
        static_cast<size_t>(n) + static_cast<size_t>(tail) != plain.size()) {
        return R::Fail("AES-GCM: cipher failed");
    }
    // The tag exists only once Final has run.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), U(out, kNonceSize + plain.size())) != 1) {
        return R::Fail("AES-GCM: no tag");
    }
    return out;
}

R AesGcmOpen(std::string_view sealed, std::string_view key32) {
    if (key32.size() != kKeySize) return R::Fail("AES-GCM: key must be 32 bytes, got " + std::to_string(key32.size()));
    // Exactly 28 bytes is the shortest valid input: a sealed empty text.
    if (sealed.size() < kNonceSize + kTagSize) return R::Fail("AES-GCM: sealed data too short");
    const std::string_view nonce = sealed.substr(0, kNonceSize);
    const std::string_view body = sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    // Copied because the ctrl call takes a non-const pointer.
    std::string tag(sealed.substr(sealed.size() - kTagSize));
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return R::Fail("AES-GCM: out of memory");
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, U(key32), U(nonce)) != 1) {
        return R::Fail("AES-GCM: cipher set-up failed");
    }
    std::string out(body.size(), '\0');
    const long long n = UpdateAll(ctx.get(), false, body, out, 0);
    if (n < 0) return R::Fail("AES-GCM: cipher failed");
    // The expected tag has to be set before Final, which does the comparison.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) != 1) {
        return R::Fail("AES-GCM: cipher failed");
    }
    int tail = 0;
    // Update has already written plain text into out, but it is unauthenticated until this call
    // succeeds, so out must not be returned earlier.
    if (EVP_DecryptFinal_ex(ctx.get(), U(out, static_cast<size_t>(n)), &tail) != 1) {
        return R::Fail("AES-GCM: authentication failed (wrong key or tampered data)");
    }
    out.resize(static_cast<size_t>(n) + static_cast<size_t>(tail));
    return out;
}

std::string RandomBytes(size_t n) {
    std::string out(n, '\0');
    for (size_t pos = 0; pos < n;) {
        const size_t chunk = std::min(n - pos, kMaxChunk);
        if (RAND_bytes(U(out, pos), static_cast<int>(chunk)) != 1) throw std::runtime_error("no random bytes available");
        pos += chunk;
    }
    return out;
}

}  // namespace eng
