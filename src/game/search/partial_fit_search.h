// Looks for a place nearby at which blocks may hang off the board as long as none lands on a filled cell.
#pragma once

#include <bitset>

#include "game/search/distance_sort.h"
#include "game/search/panel_geometry.h"
#include "game/search/search_result.h"

namespace tenon {

class PartialFitSearch {
 public:
  PartialFitSearch(const CellTable& cells, const PanelGeometry& panel) : cells_(cells), panel_(panel) {}

  int pattern2selectnum = 0;  // the selected block

  // Before each search: back to the reference block and its nearest anchor.
  void restart() { pattern2selectnum = pattern2sortedKeysnum = pattern2nextnum = 0; }
  // A partial fit or no fit; none when no block is near a cell, and then the last fit's cells and move stay.
  SearchResult pattern2();
  // A variant that keeps the selected block and goes on with the targets of the last attempt.
  SearchResult pattern2blockarray();

  std::bitset<kMostCells> pattern2blank;  // the cells of the fit
  // The move that brings the fit's selected block onto its anchor cell, from where the panel is now.
  Vec3 pattern2dif() const;

 private:
  Object& selectedBlock() const { return *panel_.num[pattern2selectnum]; }
  bool isNearACell() const;
  void pattern2interval();           // prepares the attempt at an anchor
  SearchResult pattern2nextblock();  // tests the blocks, anchor after anchor
  bool pattern2nextblockblank1();    // a block met a filled cell: tells whether there is another anchor to try

  const CellTable& cells_;
  const PanelGeometry& panel_;
  DistanceSort pattern2dict;
  int pattern2sortedKeysnum = 0;                 // the rank of the anchor
  int pattern2nextnum = 0;                       // the block under test
  std::array<Vec3, kMostBlocks> pattern2next{};  // each block's target
  Ref<Object> anchorCell_;
  Ref<Object> anchoredBlock_;
};

}  // namespace tenon
