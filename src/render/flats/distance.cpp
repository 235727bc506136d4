/*
 * Measures each figure from its nearest point. Paths and polygons take the smallest distance to a
 * segment, and a polygon gets its sign by counting edge crossings. Neighbouring corners must
 * differ, or a segment divides 0 by 0.
 */
#include "render/flats/distance.h"

#include <cmath>
#include <limits>

namespace tenon::distance {
namespace {

float segment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float share = glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
  return glm::distance(point, from + along * share);
}

bool crossesToTheRight(Vec2 point, Vec2 from, Vec2 to) {
  // A corner at the point's own height counts as below, so a ray through it is not counted twice,
  // and level edges never reach the division.
  if ((from.y > point.y) == (to.y > point.y)) return false;
  return point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y));
}

}  // namespace

float disc(Vec2 point, Vec2 centre, float radius) { return glm::distance(point, centre) - radius; }

float box(Vec2 point, Vec2 centre, Vec2 halfSize, float cornerRadius) {
  const Vec2 beyond = glm::abs(point - centre) - halfSize + cornerRadius;
  // With a half size of (3, 2), radius 1 and a point (5, 0) from the centre, `beyond` is (3, -1)
  // and the distance is 3 + 0 - 1 = 2.
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
}

float path(Vec2 point, std::initializer_list<Vec2> corners) {
  float nearest = std::numeric_limits<float>::max();
  for (const Vec2* to = corners.begin() + 1; to != corners.end(); ++to) {
    nearest = std::min(nearest, segment(point, *(to - 1), *to));
  }
  return nearest;
}

float polygon(Vec2 point, std::initializer_list<Vec2> corners) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  Vec2 from = *(corners.end() - 1);
  for (const Vec2 to : corners) {
    nearest = std::min(nearest, segment(point, from, to));
    inside = inside != crossesToTheRight(point, from, to);
    from = to;
  }
  return inside ? -nearest : nearest;
}

float arc(Vec2 point, float radius, float halfAngle) {
  const float angle = glm::clamp(std::atan2(point.y, point.x), -halfAngle, halfAngle);
  return glm::distance(point, radius * Vec2(std::cos(angle), std::sin(angle)));
}

float blended(float first, float second, float radius) {
  // Where either distance is at least `radius`, this is the smaller one; for 1, 1 and radius 2 it
  // is 2 - 1.41 = 0.59, so the joint fills out.
  return std::max(radius, std::min(first, second)) - glm::length(glm::max(radius - Vec2(first, second), 0.f));
}

}  // namespace tenon::distance
