// How large a board or a panel is, and how large a board may be. The scene and the generator both measure with this.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace tenon {

// The radius that the scene gives a board, and the two spacings of its cells, in tenths.
inline constexpr double kBoardReach = 2.6;
inline constexpr int kWideTenths = 8;
inline constexpr int kNarrowTenths = 6;

// In cells.
constexpr double largestRadiusAt(int tenths) { return kBoardReach / (tenths / 10.); }

// The smallest box around some cells.
struct Bounds {
  glm::ivec3 low;
  glm::ivec3 size;

  int longestSide() const;
  int volume() const { return size.x * size.y * size.z; }
  glm::ivec3 twiceCentre() const { return 2 * low + size - 1; }
  glm::vec3 fromCentre(glm::ivec3 cell) const { return glm::vec3{2 * cell - twiceCentre()} / 2.f; }
};

// Neither of these takes an empty list.
Bounds boundsOf(const std::vector<glm::ivec3>& cells);
// From the middle of the bounds to the farthest corner of a cell.
double radiusOf(const std::vector<glm::ivec3>& cells);

inline int lengthSquared(glm::ivec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

}  // namespace tenon
