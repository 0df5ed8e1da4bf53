/*
 * Packs and unpacks bzip2 data of several shapes, then checks that damaged input and output above
 * a size limit come back as errors. One decompress call accepts exactly one complete stream.
 */
#include <gtest/gtest.h>

#include "engine/codec/BZip2.h"
#include "CodecTestUtil.h"

using namespace eng;

TEST(BZip2, RoundTrips) {
    // The entry with NULs passes its length, since a string built from the bare literal would end
    // at the first one.
    const std::string inputs[] = {
        "",
        "a",
        std::string("nul\0inside\0\0", 13),
        codec_test::AllBytes(),
        codec_test::MixedBytes(3'000'000),  // several 900 kB blocks
    };
    for (const std::string& in : inputs) {
        SCOPED_TRACE(in.size());
        const std::string packed = BZip2Compress(in);
        // "BZh" is the format's signature and 9 the block size in units of 100 kB. Even empty
        // input gets this header.
        EXPECT_EQ(packed.substr(0, 4), "BZh9");
        auto back = BZip2Decompress(packed);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_TRUE(*back == in);
    }
}

TEST(BZip2, BadInputIsAnError) {
    const std::string packed = BZip2Compress(codec_test::MixedBytes(50'000));
    std::string corrupt = packed;
    // Changes one byte in the middle, so the header and the end of the stream stay intact.
    corrupt[packed.size() / 2] ^= 0x55;
    std::string badHeader = packed;
    // The format allows block sizes 1 to 9 only.
    badHeader[3] = '0';
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not bzip2", "hello, world"},
        {"header only", "BZh9"},
        {"bad block size", badHeader},
        {"truncated by one", packed.substr(0, packed.size() - 1)},
        {"truncated by half", packed.substr(0, packed.size() / 2)},
        {"corrupt", corrupt},
        {"trailing garbage", packed + "x"},
        {"second stream", packed + BZip2Compress("more")},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        auto r = BZip2Decompress(bytes);
        ASSERT_FALSE(r.ok());
        EXPECT_FALSE(r.error().empty());
    }
}

TEST(BZip2, OutputLimitStopsBombs) {
    const std::string zeros(8'000'000, '\0');
    const std::string packed = BZip2Compress(zeros);
    ASSERT_LT(packed.size(), 1000u);
    // 1 << 20 is 1048576 bytes, well below the 8000000 that the small input unpacks to.
    auto refused = BZip2Decompress(packed, 1 << 20);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("exceeds"), std::string::npos);
    // The limit is inclusive.
    EXPECT_TRUE(BZip2Decompress(packed, zeros.size()).ok());
    EXPECT_FALSE(BZip2Decompress(packed, zeros.size() - 1).ok());
}
