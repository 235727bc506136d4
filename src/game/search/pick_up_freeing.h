// Frees the cells under a panel that is lifted off the board. One block that sits on a cell locates all the others.
#pragma once

#include "game/search/distance_sort.h"
#include "game/search/panel_geometry.h"

namespace tenon {

class PickUpFreeing {
 public:
  PickUpFreeing(CellTable& cells, const PanelGeometry& panel) : cells_(cells), panel_(panel) {}

  void blankto0();

 private:
  // The cell that a block sits on, if it does.
  std::optional<int> blankto0distancecheck(int blankto0selectnum);

  CellTable& cells_;
  const PanelGeometry& panel_;
  DistanceSort blankto0sorted;
};

}  // namespace tenon
