#pragma once
// The one seedable random generator of the game. Draw order is fixed, so seeded runs repeat.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

class Random {
public:
    static void InitState(uint32_t seed);

    // [a, b) for integers; when b < a the result lies in (b, a]; a == b gives a.
    static int Range(int a, int b);
    // [a, b] for floats, both ends included.
    static float Range(float a, float b);
    // [0, 1], both ends included.
    static float value();
    // Uniform point in the unit disc / ball.
    static glm::vec2 insideUnitCircle();
    static glm::vec3 insideUnitSphere();

    // Uniform pick of an index into a container of `size` elements (size > 0).
    static int Index(int size) { return Range(0, size); }
    template <class T>
    static const T& Pick(const std::vector<T>& items) { return items[static_cast<size_t>(Index(static_cast<int>(items.size())))]; }

    // Raw 32 random bits.
    static uint32_t NextU32();
};

}  // namespace eng
