/*
 * Checks Base64 encoding against the RFC 4648 examples, round-trips binary data, and makes sure
 * that decoding accepts only the strict form.
 */
#include <gtest/gtest.h>

#include "engine/codec/Base64.h"
#include "CodecTestUtil.h"

using namespace eng;

TEST(Base64, Rfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        auto back = Base64Decode(encoded);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, plain);
    }
}

TEST(Base64, BinaryRoundTrip) {
    // The bits split into 111110, 111111 and 1111 filled up with 00, that is 62, 63 and 60, or
    // '+', '/' and '8'. This pins the standard alphabet, not the one for URLs.
    EXPECT_EQ(Base64Encode("\xFB\xFF"), "+/8=");
    for (size_t n = 0; n < 8; ++n) {
        // Gives 6 + 2n bytes, from 6 to 20, so all three remainders by 3 and thus all padding
        // forms occur.
        const std::string bytes = codec_test::AllBytes().substr(250 - n) + std::string(n, '\0');
        EXPECT_EQ(*Base64Decode(Base64Encode(bytes)), bytes);
    }
    const std::string all = codec_test::AllBytes();
    const std::string encoded = Base64Encode(all);
    EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(*Base64Decode(encoded), all);
}

TEST(Base64, StrictDecoding) {
    const char* const bad[] = {
        "Zg=", "Zg", "Z", "Zm9vY",           // length not a multiple of 4
        "Zm9v\n", " Zm9v", "Zm 9v", "Zm9v\r\n",  // white space
        "Zm-v", "Zm_v", "Zm9\xC3", "Zm9*",    // outside the alphabet
        "Zg=a", "Z===", "====", "=Zg=", "Zm9v====", "Zg==Zg==", "Z=g=",  // misplaced padding
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        auto r = Base64Decode(text);
        ASSERT_FALSE(r.ok());
        EXPECT_FALSE(r.error().empty());
    }
    // The explicit length keeps the NUL, so the text has four characters and fails on its content,
    // not its length.
    EXPECT_FALSE(Base64Decode(std::string("Zm9\0", 4)).ok());
}
