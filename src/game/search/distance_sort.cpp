/*
 * Measures blocks against copies of the cell positions, so results go stale once the cells move
 * and locate must run again. leastDistance needs only locate, while sort ranks the cells for one
 * block and sortedKeys reads that ranking until the next sort.
 */
#include "game/search/distance_sort.h"

#include <algorithm>
#include <limits>

namespace tenon {

void DistanceSort::locate(const CellTable& cells) {
  positions_.resize(cells.size());
  for (int cell = 0; cell < cells.size(); ++cell) positions_[cell] = cells.Blocklength[cell]->position();
}

float DistanceSort::leastDistance(const Object& block) const {
  const Vec3 from = block.position();
  // Squares order like distances, so one root at the end is enough; without cells the infinity
  // passes through it.
  float leastSquare = std::numeric_limits<float>::infinity();
  for (const Vec3 position : positions_)
    leastSquare = std::min(leastSquare, glm::dot(position - from, position - from));
  return std::sqrt(leastSquare);
}

void DistanceSort::sort(const Object& block, int ranks) {
  const Vec3 from = block.position();
  const int count = static_cast<int>(positions_.size());
  entries_.resize(count);
  for (int cell = 0; cell < count; ++cell) entries_[cell] = {glm::distance(from, positions_[cell]), cell};

  const auto nearer = [](const Entry& a, const Entry& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.cell < b.cell;
  };
  const auto last = entries_.begin() + std::min(ranks, count);
  // Entries from `last` on stay unordered, so sortedKeys is meaningful only for ranks below the
  // number asked for.
  std::nth_element(entries_.begin(), last, entries_.end(), nearer);
  std::sort(entries_.begin(), last, nearer);
}

}  // namespace tenon
