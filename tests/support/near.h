// Matches a vector to within rounding: `EXPECT_THAT(position, near(1, 2, 3))`.
#pragma once

#include <gmock/gmock.h>

#include <glm/gtx/io.hpp>

#include "engine/core/math.h"

namespace tenon {

inline constexpr float kRounding = 1e-3f;

MATCHER_P(near, expected, "") { return glm::distance(arg, expected) < kRounding; }

inline auto near(float x, float y) { return near(Vec2{x, y}); }
inline auto near(float x, float y, float z) { return near(Vec3{x, y, z}); }

}  // namespace tenon
