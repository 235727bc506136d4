// Vectors and rotations. Axes: x right, y up, z away from the viewer.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tenon {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1.f, 0.f, 0.f, 0.f};

// The rotation of Euler angles in degrees, which apply about the fixed axes z, then x, then y.
Quat fromEuler(Vec3 degrees);

// The Euler angles of a rotation, each in 0..360.
Vec3 toEuler(Quat rotation);

struct Ray {
  Vec3 origin{0.f};
  Vec3 direction{0.f, 0.f, 1.f};  // of length 1
};

// An upright rectangle.
struct Area {
  Vec2 min{0.f};
  Vec2 max{0.f};

  static Area around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 centre() const { return (min + max) / 2.f; }
  Vec2 size() const { return max - min; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Area within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Area&) const = default;
};

}  // namespace tenon
