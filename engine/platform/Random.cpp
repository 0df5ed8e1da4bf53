#include "engine/platform/Random.h"

#include <cmath>

namespace eng {
namespace {
// xoshiro128** seeded through splitmix: small, fast and identical on every platform.
struct Xoshiro128 {
    uint32_t s[4];
    void Seed(uint32_t seed) {
        uint64_t z = seed;
        for (uint32_t& w : s) {
            z += 0x9E3779B97F4A7C15ull;
            uint64_t x = z;
            x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
            x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
            w = static_cast<uint32_t>(x ^ (x >> 31));
        }
    }
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    uint32_t Next() {
        const uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
};

Xoshiro128& Gen() {
    static Xoshiro128 g = [] {
        Xoshiro128 x{};
        x.Seed(0x5eed1234u);
        return x;
    }();
    return g;
}

// Unbiased integer in [0, n) by rejection.
uint32_t Below(uint32_t n) {
    const uint32_t limit = UINT32_MAX - UINT32_MAX % n;
    uint32_t r;
    do { r = Gen().Next(); } while (r >= limit);
    return r % n;
}
}  // namespace

void Random::InitState(uint32_t seed) { Gen().Seed(seed); }
uint32_t Random::NextU32() { return Gen().Next(); }

int Random::Range(int a, int b) {
    if (a == b) return a;
    if (b > a) {
        const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(static_cast<int64_t>(a) + Below(span));
    }
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(a) - b);
    return static_cast<int>(static_cast<int64_t>(b) + 1 + Below(span));
}

float Random::value() {
    // 24 bits over [0, 2^24 - 1] so that 1.0 is reachable.
    return static_cast<float>(Gen().Next() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) { return a + (b - a) * value(); }

glm::vec2 Random::insideUnitCircle() {
    for (;;) {
        glm::vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (p.x * p.x + p.y * p.y <= 1.f) return p;
    }
}

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        glm::vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
    }
}

}  // namespace eng
