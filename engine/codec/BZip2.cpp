/*
 * Packs and unpacks whole buffers as one bzip2 stream with libbz2. Both functions run the same
 * kind of loop: offer the next piece of input and the free end of the output string, call the
 * library, then advance inPos and outPos by what it really consumed and produced. The output
 * string grows on demand and is cut to outPos at the end. Compression reports failure by throwing,
 * decompression through a Result error.
 */
#include "engine/codec/BZip2.h"

#include <bzlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>
#include <stdexcept>

namespace eng {
namespace {

// libbz2 counts in unsigned int; larger buffers are fed in pieces.
constexpr size_t kMaxChunk = UINT_MAX;

}  // namespace

std::string BZip2Compress(std::string_view bytes) {
    bz_stream s{};
    if (BZ2_bzCompressInit(&s, 9, 0, 0) != BZ_OK) throw std::bad_alloc();
    std::string out;
    // Only a starting guess; the constant keeps the size above zero for empty input, so that
    // doubling it later has an effect.
    out.resize(bytes.size() / 2 + 1024);
    size_t inPos = 0, outPos = 0;
    for (;;) {
        const size_t inChunk = std::min(bytes.size() - inPos, kMaxChunk);
        s.next_in = const_cast<char*>(bytes.data() + inPos);  // libbz2 does not write through it
        s.avail_in = static_cast<unsigned>(inChunk);
        // Growing may move the buffer, so this comes before next_out is taken from it.
        if (out.size() - outPos < 64) out.resize(out.size() * 2);
        const size_t outChunk = std::min(out.size() - outPos, kMaxChunk);
        s.next_out = out.data() + outPos;
        s.avail_out = static_cast<unsigned>(outChunk);
        // Once the remaining input fits in one piece the action is BZ_FINISH, and it stays so on
        // each further call until BZ_STREAM_END. Empty input finishes at once and still yields a
        // complete stream.
        const bool last = inPos + inChunk == bytes.size();
        const int rc = BZ2_bzCompress(&s, last ? BZ_FINISH : BZ_RUN);
        // avail_in now holds what was left over: with 100 bytes offered and 30 left, inPos moves
        // by 70.
        inPos += inChunk - s.avail_in;
        outPos += outChunk - s.avail_out;
        if (rc == BZ_STREAM_END) break;
        if (rc != BZ_RUN_OK && rc != BZ_FINISH_OK) {
            BZ2_bzCompressEnd(&s);
            if (rc == BZ_MEM_ERROR) throw std::bad_alloc();
            throw std::runtime_error("bzip2: compressor error " + std::to_string(rc));
        }
    }
    BZ2_bzCompressEnd(&s);
    out.resize(outPos);
    return out;
}

Result<std::string> BZip2Decompress(std::string_view bytes, size_t maxOutput) {
    using R = Result<std::string>;
    if (bytes.empty()) return R::Fail("bzip2: empty input");
    bz_stream s{};
    if (BZ2_bzDecompressInit(&s, 0, 0) != BZ_OK) return R::Fail("bzip2: out of memory");
    // Declared after the successful init, so each return from here on releases the decoder exactly
    // once.
    struct End {
        bz_stream* s;
        ~End() { BZ2_bzDecompressEnd(s); }
    } end{&s};

    // One byte of room past the limit tells "exactly at the limit" from "above it".
    const size_t cap = maxOutput == SIZE_MAX ? maxOutput : maxOutput + 1;
    std::string out;
    try {
        // 100 bytes in start with 4096 out, 10000 with 40000; a maxOutput of 10 caps the start at
        // 11.
        out.resize(std::min(cap, std::max<size_t>(bytes.size() * 4, 4096)));
    } catch (const std::exception&) {
        return R::Fail("bzip2: out of memory");
    }
    size_t inPos = 0, outPos = 0;
    for (;;) {
        if (outPos > maxOutput) return R::Fail("bzip2: output exceeds " + std::to_string(maxOutput) + " bytes");
        // outPos has just passed the limit check, so a full buffer is still smaller than cap and
        // the resize gains at least one byte.
        if (outPos == out.size()) {
            try {
                out.resize(std::min(cap, out.size() * 2));
            } catch (const std::exception&) {
                return R::Fail("bzip2: out of memory");
            }
        }
        const size_t inChunk = std::min(bytes.size() - inPos, kMaxChunk);
        const size_t outChunk = std::min(out.size() - outPos, kMaxChunk);
        s.next_in = const_cast<char*>(bytes.data() + inPos);
        s.avail_in = static_cast<unsigned>(inChunk);
        s.next_out = out.data() + outPos;
        s.avail_out = static_cast<unsigned>(outChunk);
        const int rc = BZ2_bzDecompress(&s);
        inPos += inChunk - s.avail_in;
        outPos += outChunk - s.avail_out;
        if (rc == BZ_STREAM_END) {
            // The call that ends the stream may also have written the extra byte, and the check at
            // the loop's top will not run again.
            if (outPos > maxOutput) return R::Fail("bzip2: output exceeds " + std::to_string(maxOutput) + " bytes");
            break;
        }
        if (rc == BZ_DATA_ERROR_MAGIC) return R::Fail("bzip2: not a bzip2 stream");
        if (rc == BZ_DATA_ERROR) return R::Fail("bzip2: corrupt data");
        if (rc == BZ_MEM_ERROR) return R::Fail("bzip2: out of memory");
        if (rc != BZ_OK) return R::Fail("bzip2: decoder error " + std::to_string(rc));
        // Everything fed, room left, and still no end of stream: the input was cut short.
        if (inPos == bytes.size() && s.avail_out > 0) return R::Fail("bzip2: truncated stream");
    }
    if (inPos != bytes.size()) return R::Fail("bzip2: " + std::to_string(bytes.size() - inPos) + " bytes after the end of the stream");
    out.resize(outPos);
    return out;
}

}  // namespace eng
