/*
 * Compares glm vectors axis by axis with EXPECT_NEAR, so each differing axis is reported on its
 * own and the test goes on.
 */
#pragma once
// Component-wise closeness checks for vectors.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace test {

inline void ExpectNear(const glm::vec2& a, const glm::vec2& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// The default tolerance is ten times tighter than for vec2.
inline void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace test
