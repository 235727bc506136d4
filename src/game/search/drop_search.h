// The drop-target search: where the dragged panel would land if it were let go now.
#pragma once

#include "game/search/partial_fit_search.h"
#include "game/search/pick_up_freeing.h"
#include "game/search/whole_fit_search.h"

namespace tenon {

class DropSearch {
 public:
  explicit DropSearch(CellTable& cells) : freeing(cells, geometry), whole(cells, geometry), partial(cells, geometry) {}

  PanelGeometry geometry;
  PickUpFreeing freeing;
  WholeFitSearch whole;
  PartialFitSearch partial;

  // The last result of this press, which the release acts on.
  SearchResult buttonupstyle = SearchResult::kNone;

  // At the pick-up: reads the panel's geometry and selects its reference block.
  void childcount(const Panel& picked);
  // Searches if the reference block has moved since the last call. Gives what this call found.
  SearchResult arraysort();

 private:
  Vec3 num1pos{0.f};  // at the last call, which may lie in an earlier drag
};

}  // namespace tenon
