#include "game/search/distance_sort.h"

#include <algorithm>

namespace tenon {

void DistanceSort::sort(const CellTable& cells, const Object& block) {
  const Vec3 from = block.position();
  dict.clear();
  for (int cell = 0; cell < cells.size(); ++cell) {
    dict.push_back({glm::distance(from, cells.Blocklength[cell]->position()), cell});
  }
  std::sort(dict.begin(), dict.end(), [](const Entry& a, const Entry& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.cell < b.cell;
  });
}

}  // namespace tenon
