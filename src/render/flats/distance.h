// Signed distances from a point to simple figures, negative inside. Subtracting from one grows and rounds the figure.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/core/math.h"

namespace tenon::distance {

float disc(Vec2 point, Vec2 centre, float radius);
float box(Vec2 point, Vec2 centre, Vec2 halfSize, float cornerRadius);
// To the open line through the corners, which has no inside.
float path(Vec2 point, std::initializer_list<Vec2> corners);
float polygon(Vec2 point, std::initializer_list<Vec2> corners);
// To the part of a circle about the origin that is within `halfAngle` radians of the x axis.
float arc(Vec2 point, float radius, float halfAngle);

inline float either(std::initializer_list<float> figures) { return std::min(figures); }
// Both figures, with the corners between them filled out to `radius`.
float blended(float first, float second, float radius);
// The figure less the hole, with the new corners rounded to `radius`.
inline float without(float figure, float hole, float radius) { return -blended(-figure, hole, radius); }

}  // namespace tenon::distance
