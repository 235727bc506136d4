// The box around some cells.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tenon {

// Finds the lowest and highest cell of a list, both inclusive: cells 0 to 2 give size 3 and centre
// 1. An empty list throws std::out_of_range.
struct Extent {
  glm::ivec3 low;
  glm::ivec3 high;

  explicit Extent(const std::vector<glm::ivec3>& cells) : low(cells.at(0)), high(cells.at(0)) {
    for (const glm::ivec3 cell : cells) {
      low = glm::min(low, cell);
      high = glm::max(high, cell);
    }
  }

  // In cells.
  Vec3 size() const { return high - low + 1; }
  Vec3 fromCentre(glm::ivec3 cell) const { return Vec3{cell} - Vec3{low + high} / 2.f; }
};

}  // namespace tenon
