/*
 * Picks the first block, from the selected one on, that is near a cell, and tries to seat it on
 * the nearest cells in turn. pattern2interval computes the targets for one anchor, and
 * pattern2nextblock tests them, moving to the next anchor when a block meets a filled cell. The
 * search starts from the stored block and anchor rank, so restart must come before a fresh one.
 */
#include "game/search/partial_fit_search.h"

#include <algorithm>

namespace tenon {
namespace {

constexpr float kNear = 1.f;
constexpr int kMostAnchors = 5;

}  // namespace

SearchResult PartialFitSearch::pattern2() {
  pattern2dict.locate(cells_);
  while (!isNearACell()) {
    if (pattern2selectnum + 1 >= panel_.ObjCount) return SearchResult::kNone;
    ++pattern2selectnum;
  }
  pattern2dict.sort(selectedBlock(), kMostAnchors);
  pattern2interval();
  return pattern2nextblock();
}

SearchResult PartialFitSearch::pattern2blockarray() {
  pattern2dict.locate(cells_);
  pattern2dict.sort(selectedBlock(), kMostAnchors);
  if (isNearACell()) {
    const int nearest = pattern2dict.sortedKeys(0);
    if (!cells_.isFree(nearest)) return SearchResult::kNoFit;
    pattern2blank.set(nearest);
  }
  return pattern2nextblock();
}

// Reads both positions at the time of the call, so the move stays right while the panel is dragged
// on; an attempt must have set the two references.
Vec3 PartialFitSearch::pattern2dif() const { return anchorCell_->position() - anchoredBlock_->position(); }

bool PartialFitSearch::isNearACell() const { return pattern2dict.leastDistance(selectedBlock()) < kNear; }

void PartialFitSearch::pattern2interval() {
  pattern2nextnum = 0;
  // Cells gathered at the anchor just given up must not leak into the next attempt.
  pattern2blank.reset();
  anchorCell_ = cells_.Blocklength[pattern2dict.sortedKeys(pattern2sortedKeysnum)];
  anchoredBlock_ = selectedBlock();
  for (int block = 0; block < panel_.ObjCount; ++block) {
    pattern2next[block] = panel_.target(block, pattern2selectnum, *anchorCell_);
  }
}

SearchResult PartialFitSearch::pattern2nextblock() {
  while (pattern2nextnum < panel_.ObjCount) {
    const std::optional<int> cell = cells_.at(pattern2next[pattern2nextnum]);
    if (cell && !cells_.isFree(*cell)) {
      if (!pattern2nextblockblank1()) return SearchResult::kNoFit;
      // The block number is back at 0 here, so every block is tested again at the new anchor.
      continue;
    }
    // A target off the board has no cell to note, but the block still passes.
    if (cell) pattern2blank.set(*cell);
    ++pattern2nextnum;
  }
  return SearchResult::kPartialFit;
}

bool PartialFitSearch::pattern2nextblockblank1() {
  // With 3 cells rank 2 is the last; with 60, only 5 ranks were sorted and rank 4 is the last.
  if (pattern2sortedKeysnum + 1 >= std::min(kMostAnchors, cells_.size())) return false;
  ++pattern2sortedKeysnum;
  pattern2interval();
  return true;
}

}  // namespace tenon
