#include "engine/physics/turned_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tenon {
namespace {

// Keeps the cross product of two all but parallel edges from passing for a separating axis.
constexpr float kParallelSlack = 1e-6f;

}  // namespace

std::optional<float> entryDistance(const Ray& ray, const TurnedBox& box) {
  const Vec3 origin = (ray.origin - box.centre) * box.axes;
  const Vec3 direction = ray.direction * box.axes;
  float entry = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0.f) {
      if (std::abs(origin[axis]) > box.halfSize[axis]) return std::nullopt;
      continue;
    }
    const float middle = -origin[axis] / direction[axis];
    const float half = box.halfSize[axis] / std::abs(direction[axis]);
    entry = std::max(entry, middle - half);
    exit = std::min(exit, middle + half);
  }
  if (entry < 0.f || entry > exit) return std::nullopt;
  return entry;
}

// Two boxes are apart exactly when a face normal of either, or the cross product of an edge of each, separates them.
// It is all worked out in the frame of `a`.
bool overlap(const TurnedBox& a, const TurnedBox& b) {
  const Vec3 offset = (b.centre - a.centre) * a.axes;
  const Mat3 edges = glm::transpose(a.axes) * b.axes;
  const Mat3 spans = Mat3{glm::abs(edges[0]), glm::abs(edges[1]), glm::abs(edges[2])} + kParallelSlack;

  if (glm::any(glm::greaterThan(glm::abs(offset), a.halfSize + spans * b.halfSize))) return false;
  if (glm::any(glm::greaterThan(glm::abs(offset * edges), b.halfSize + a.halfSize * spans))) return false;
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float reach = a.halfSize[i1] * spans[j][i2] + a.halfSize[i2] * spans[j][i1] +
                          b.halfSize[j1] * spans[j2][i] + b.halfSize[j2] * spans[j1][i];
      if (std::abs(offset[i2] * edges[j][i1] - offset[i1] * edges[j][i2]) > reach) return false;
    }
  }
  return true;
}

}  // namespace tenon
