/*
 * Checks that the generator behind Random's static calls replays its draws from a seed, and that
 * ranges and unit shapes keep their bounds.
 */
#include <gtest/gtest.h>

#include <set>

#include <glm/glm.hpp>

#include "engine/platform/Random.h"

using namespace eng;

TEST(RandomTest, SeededDrawsRepeat) {
    Random::InitState(42);
    const int a = Random::Range(0, 1000);
    const float b = Random::Range(-2.f, 2.f);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), a);
    EXPECT_EQ(Random::Range(-2.f, 2.f), b);
}

TEST(RandomTest, RangesAndShapes) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);  // upper bound excluded
        seen.insert(v);
        // The second argument stays the excluded end when it is the smaller one, so 3, 4 and 5 are
        // the possible draws.
        const int r = Random::Range(5, 2);  // reversed: (2, 5]
        ASSERT_GT(r, 2);
        ASSERT_LE(r, 5);
        const float f = Random::Range(-2.f, 2.f);
        ASSERT_GE(f, -2.f);
        ASSERT_LE(f, 2.f);
        ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.f);
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.f);
    }
    // 2000 draws over four values make a chance gap practically impossible.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Random::Range(3, 3), 3);
}
