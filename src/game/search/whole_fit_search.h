// Looks for the nearest anchor cell for the reference block at which every block of the panel lands on a free cell.
// There is no distance limit, but the farthest cell is never an anchor.
#pragma once

#include <span>

#include "game/search/distance_sort.h"
#include "game/search/panel_geometry.h"

namespace tenon {

class WholeFitSearch {
 public:
  WholeFitSearch(const CellTable& cells, const PanelGeometry& panel) : cells_(cells), panel_(panel) {}

  // Tells whether there is a whole fit. If so, its cells are `mostshortblock` and `furtherCells`.
  bool run();

  int mostshortblock = 0;  // the anchor cell
  std::span<const int> furtherCells() const { return std::span{nextblock}.first(nextdisnum); }

 private:
  enum class Outcome { kTryNextAnchor, kWholeFit, kNoAnchorLeft };

  Outcome distancecheck();         // the anchor step
  Outcome distancecheckblank1();   // at a filled anchor
  Outcome distancecheckblank0();   // at a free anchor
  bool Nextblock();                // the test of the next block
  void Nextblockblank0(int cell);  // it found a free cell
  void Nextblockblank1();          // it did not

  const CellTable& cells_;
  const PanelGeometry& panel_;
  DistanceSort dict;
  int distance2num = 0;                          // the rank of the anchor
  int nextdisnum = 0;                            // the further blocks that have found a cell
  std::array<int, kMostBlocks - 1> nextblock{};  // and their cells
};

}  // namespace tenon
