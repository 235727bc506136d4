// The cells in order of their distance from one block; at equal distances, by index.
#pragma once

#include <vector>

#include "game/common/cell_table.h"

namespace tenon {

class DistanceSort {
 public:
  void sort(const CellTable& cells, const Object& block);

  // The cell at a rank, and its distance.
  int sortedKeys(int rank) const { return dict[rank].cell; }
  float sortedValues(int rank) const { return dict[rank].distance; }

 private:
  struct Entry {
    float distance;
    int cell;
  };

  std::vector<Entry> dict;
};

}  // namespace tenon
