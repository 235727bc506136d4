// The cells in order of their distance from one block; at equal distances, by index.
#pragma once

#include <vector>

#include "game/common/cell_table.h"

namespace tenon {

class DistanceSort {
 public:
  struct Entry {
    float distance;
    int cell;

    bool operator<(const Entry& other) const {
      return distance != other.distance ? distance < other.distance : cell < other.cell;
    }
  };

  // Measures the cells from the block. Gives the nearest, unless the board has no cells.
  std::optional<Entry> measure(const CellTable& cells, const Object& block);
  // Puts what was measured in order.
  void sort();

  // The cell at a rank.
  int sortedKeys(int rank) const { return dict[rank].cell; }

 private:
  std::vector<Entry> dict;
};

}  // namespace tenon
