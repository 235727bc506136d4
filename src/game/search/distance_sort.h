// The cells in order of their distance from one block; at equal distances, by index.
#pragma once

#include <vector>

#include "game/common/cell_table.h"

namespace tenon {

class DistanceSort {
 public:
  // Notes where the cells are now. One search then measures from as many blocks as it needs.
  void locate(const CellTable& cells);

  // From the block to the nearest cell; infinite on a board without cells.
  float leastDistance(const Object& block) const;

  // Puts the nearest `ranks` cells in order.
  void sort(const Object& block, int ranks);
  // The cell at a rank.
  int sortedKeys(int rank) const { return entries_[rank].cell; }

 private:
  struct Entry {
    float distance;
    int cell;
  };

  std::vector<Vec3> positions_;
  std::vector<Entry> entries_;
};

}  // namespace tenon
