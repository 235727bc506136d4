#include "game/search/distance_sort.h"

#include <algorithm>

namespace tenon {

std::optional<DistanceSort::Entry> DistanceSort::measure(const CellTable& cells, const Object& block) {
  const Vec3 from = block.position();
  dict.resize(cells.size());
  for (int cell = 0; cell < cells.size(); ++cell)
    dict[cell] = {glm::distance(from, cells.Blocklength[cell]->position()), cell};
  if (dict.empty()) return std::nullopt;
  return *std::min_element(dict.begin(), dict.end());
}

void DistanceSort::sort() { std::sort(dict.begin(), dict.end()); }

}  // namespace tenon
