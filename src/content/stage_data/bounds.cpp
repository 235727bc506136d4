/*
 * Measures lists of cells in whole numbers, taking a root only at the very end.
 */
#include "content/stage_data/bounds.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace tenon {

int Bounds::longestSide() const { return std::max({size.x, size.y, size.z}); }

Bounds boundsOf(const std::vector<glm::ivec3>& cells) {
  glm::ivec3 low = cells.at(0);
  glm::ivec3 high = low;
  for (const glm::ivec3 cell : cells) {
    low = glm::min(low, cell);
    high = glm::max(high, cell);
  }
  return {low, high - low + 1};
}

double radiusOf(const std::vector<glm::ivec3>& cells) {
  const Bounds bounds = boundsOf(cells);
  int farthest = 0;
  for (const glm::ivec3 cell : cells) {
    // Half cells keep a centre between two cells whole. For cells 0 and 1 in a row twiceCentre is
    // 1, so cell 1 reaches |2 - 1| + 1 = 2 halves.
    const glm::ivec3 halfCellsToCorner = glm::abs(2 * cell - bounds.twiceCentre()) + 1;
    farthest = std::max(farthest, lengthSquared(halfCellsToCorner));
  }
  return std::sqrt(farthest) / 2;
}

}  // namespace tenon
