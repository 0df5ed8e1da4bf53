/*
 * Checks AES-256 in ECB mode and in GCM mode, and the random bytes that serve as GCM keys. ECB
 * gives the same output for the same input, so it is compared with fixed cipher texts. GCM uses a
 * fresh nonce each time, so it is checked by opening what was sealed and by damaging it. Bad keys
 * and bad data must come back as failed results with a reason.
 */
#include <gtest/gtest.h>

#include "engine/codec/Aes.h"
#include "CodecTestUtil.h"

using namespace eng;
using codec_test::FromHex;
using codec_test::ToHex;

namespace {
// AES-256 key from NIST SP 800-38A, F.1.5.
const std::string kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
}  // namespace

TEST(AesEcb, KnownAnswers) {
    // First block of the NIST example, then a full block of PKCS7 padding; checked with openssl enc.
    auto c = Aes256EcbEncrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"), kKey);
    ASSERT_TRUE(c.ok()) << c.error();
    EXPECT_EQ(ToHex(*c), "f3eed1bdb5d2a03c064b5a7e3db181f84c45dfb3b3b484ec35b0512dc8c1c4d6");
    // 13 bytes of text take 3 bytes of padding and fill a single block.
    EXPECT_EQ(ToHex(*Aes256EcbEncrypt("Hello, world!", kKey)), "7a65579ab8e021ec0c21c689245227bb");
    EXPECT_EQ(*Aes256EcbDecrypt(FromHex("7a65579ab8e021ec0c21c689245227bb"), kKey), "Hello, world!");
}

TEST(AesEcb, RoundTripsAndPadsToWholeBlocks) {
    for (size_t n : {0, 1, 15, 16, 17, 31, 32, 1000}) {
        SCOPED_TRACE(n);
        std::string plain = codec_test::MixedBytes(n, 7);
        // A leading NUL would cut the text to nothing if any step treated it as a C string.
        if (n > 0) plain[0] = '\0';
        auto c = Aes256EcbEncrypt(plain, kKey);
        ASSERT_TRUE(c.ok()) << c.error();
        // Padding adds 1 to 16 bytes, never none: 0 and 15 bytes give 16, while 16 bytes give 32.
        EXPECT_EQ(c->size(), (plain.size() / 16 + 1) * 16);
        auto p = Aes256EcbDecrypt(*c, kKey);
        ASSERT_TRUE(p.ok()) << p.error();
        EXPECT_EQ(*p, plain);
    }
}

TEST(AesEcb, BadInputIsAnError) {
    // 16 bytes is a proper AES-128 key size, yet it is refused too, since only 32 will do. The
    // cipher text passed below is one whole block, so its length is not what fails.
    for (size_t keyLen : {0, 16, 31, 33}) {
        SCOPED_TRACE(keyLen);
        const std::string key(keyLen, 'k');
        EXPECT_FALSE(Aes256EcbEncrypt("text", key).ok());
        EXPECT_FALSE(Aes256EcbDecrypt(std::string(16, 'c'), key).ok());
    }
    // The first block of a two-block cipher text decrypts to the plain text block alone, so its
    // last byte acts as padding: 0x00, 0x11 and unequal padding bytes are all invalid.
    const std::string badTails[] = {std::string(16, '\0'), std::string(15, 'a') + "\x11",
                                    std::string(13, 'a') + "\x01\x03\x03"};
    for (const std::string& block : badTails) {
        // ECB encrypts each block on its own, so the first one can still be decrypted after the
        // second, which holds the real padding, is cut away.
        const std::string first = Aes256EcbEncrypt(block, kKey)->substr(0, 16);
        auto r = Aes256EcbDecrypt(first, kKey);
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().find("padding"), std::string::npos);
    }
    const std::string good = *Aes256EcbEncrypt("some packed data", kKey);
    // The text is 16 bytes, so the cipher text is 32. None of these lengths is a whole number of
    // blocks except 0, which is refused because even empty text encrypts to one block.
    for (size_t len : {0, 15, 17, 31}) EXPECT_FALSE(Aes256EcbDecrypt(good.substr(0, len), kKey).ok()) << len;
}

TEST(AesGcm, SealsAndOpens) {
    const std::string key = RandomBytes(32);
    for (const std::string& plain : {std::string(), std::string("secret token"), codec_test::AllBytes()}) {
        auto sealed = AesGcmSeal(plain, key);
        ASSERT_TRUE(sealed.ok()) << sealed.error();
        // A 12-byte nonce and a 16-byte tag are added, and the cipher text is as long as the plain
        // text.
        EXPECT_EQ(sealed->size(), 12 + plain.size() + 16);
        auto opened = AesGcmOpen(*sealed, key);
        ASSERT_TRUE(opened.ok()) << opened.error();
        EXPECT_EQ(*opened, plain);
    }
    // A fresh nonce each time: sealing the same text twice differs.
    EXPECT_NE(*AesGcmSeal("same", key), *AesGcmSeal("same", key));
}

TEST(AesGcm, TamperingAndWrongKeysAreErrors) {
    const std::string key = RandomBytes(32);
    const std::string sealed = *AesGcmSeal("secret token", key);
    // 12 bytes of text seal to 12 + 12 + 16 = 40 bytes, so these are positions 0, 11, 12, 23, 24
    // and 39: the first and last byte of nonce, cipher text and tag.
    for (size_t at : {size_t{0}, size_t{11}, size_t{12}, sealed.size() - 17, sealed.size() - 16, sealed.size() - 1}) {
        std::string t = sealed;
        t[at] ^= 1;
        EXPECT_FALSE(AesGcmOpen(t, key).ok()) << at;
    }
    EXPECT_FALSE(AesGcmOpen(sealed.substr(0, sealed.size() - 1), key).ok());
    EXPECT_FALSE(AesGcmOpen(sealed + "x", key).ok());
    // 27 is one byte short of nonce plus tag, 12 + 16 = 28, the least a sealed text can hold.
    EXPECT_FALSE(AesGcmOpen(sealed.substr(0, 27), key).ok());
    EXPECT_FALSE(AesGcmOpen("", key).ok());
    EXPECT_FALSE(AesGcmOpen(sealed, RandomBytes(32)).ok());
    EXPECT_FALSE(AesGcmOpen(sealed, key.substr(0, 31)).ok());
    EXPECT_FALSE(AesGcmSeal("x", key + "!").ok());
}

TEST(RandomBytes, SizeAndFreshness) {
    EXPECT_EQ(RandomBytes(0), "");
    EXPECT_EQ(RandomBytes(100).size(), 100u);
    // Two draws of 32 bytes match by chance once in 2^256, so a match means the generator repeats
    // itself.
    EXPECT_NE(RandomBytes(32), RandomBytes(32));
}
