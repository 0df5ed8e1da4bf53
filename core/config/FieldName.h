#pragma once
// A table field's attribute name, laid out to be matched eight bytes at a time against the
// attribute names of a file parsed in place. A match reads up to kMaxLength bytes past the
// first byte of the name it is given, so the file's buffer ends with kPadding NUL bytes.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

class FieldName {
public:
    static constexpr size_t kMaxLength = 31;
    static constexpr size_t kPadding = kMaxLength + 1;

    constexpr FieldName() = default;
    // A name longer than kMaxLength does not compile where the name is built at compile time.
    constexpr explicit FieldName(const char* name) : _name(name) {
        std::array<char, kBytes> bytes{};
        size_t n = 0;
        for (; name[n]; ++n) bytes.at(n) = name[n];
        _words = std::bit_cast<std::array<uint64_t, kWords>>(bytes);
        _last = n / 8;
        // The bytes up to the NUL in the last word count; what follows the NUL does not.
        std::array<unsigned char, 8> mask{};
        for (size_t b = 0; b <= n % 8; ++b) mask[b] = 0xFF;
        _lastMask = std::bit_cast<uint64_t>(mask);
    }

    const char* c_str() const { return _name; }

    // Whether the NUL-terminated `name`, followed by at least kMaxLength readable bytes, is this one.
    bool Matches(const char* name) const {
        for (size_t w = 0; w < _last; ++w)
            if (Word(name, w) != _words[w]) return false;
        return ((Word(name, _last) ^ _words[_last]) & _lastMask) == 0;
    }

private:
    static constexpr size_t kBytes = kMaxLength + 1;
    static constexpr size_t kWords = kBytes / 8;
    static_assert(kBytes % 8 == 0);

    static uint64_t Word(const char* p, size_t w) {
        uint64_t v;
        std::memcpy(&v, p + 8 * w, sizeof v);
        return v;
    }

    const char* _name = "";
    std::array<uint64_t, kWords> _words{};
    uint64_t _lastMask = 0;
    size_t _last = 0;
};
