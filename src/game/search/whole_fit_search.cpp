/*
 * Tries the cells as seats for the reference block, nearest first, and accepts the first free one
 * at which the other blocks land on free cells too. run repeats distancecheck, which deals with
 * one anchor per call; a failed anchor moves distance2num to the next rank. On success
 * mostshortblock holds the reference block's cell and nextblock those of the others.
 */
#include "game/search/whole_fit_search.h"

namespace tenon {

bool WholeFitSearch::run() {
  dict.locate(cells_);
  dict.sort(panel_.num1(), cells_.size());
  distance2num = 0;
  nextdisnum = 0;
  Outcome outcome = Outcome::kTryNextAnchor;
  while (outcome == Outcome::kTryNextAnchor) outcome = distancecheck();
  return outcome == Outcome::kWholeFit;
}

WholeFitSearch::Outcome WholeFitSearch::distancecheck() {
  if (distance2num >= cells_.trycountnum) return Outcome::kNoAnchorLeft;
  mostshortblock = dict.sortedKeys(distance2num);
  return cells_.isFree(mostshortblock) ? distancecheckblank0() : distancecheckblank1();
}

WholeFitSearch::Outcome WholeFitSearch::distancecheckblank1() {
  ++distance2num;
  return Outcome::kTryNextAnchor;
}

WholeFitSearch::Outcome WholeFitSearch::distancecheckblank0() {
  // A panel of one block skips the loop, so a free anchor alone is a whole fit.
  while (nextdisnum < panel_.ObjCount - 1) {
    if (!Nextblock()) return Outcome::kTryNextAnchor;
  }
  return Outcome::kWholeFit;
}

bool WholeFitSearch::Nextblock() {
  const Vec3 offset{panel_.xdistance[nextdisnum], panel_.ydistance[nextdisnum], panel_.zdistance[nextdisnum]};
  const Vec3 nextdis = cells_.Blocklength[mostshortblock]->localPosition() * kGridUnits + offset;
  const std::optional<int> cell = cells_.at(nextdis);
  // Unlike in the partial fit, a target off the board fails the anchor.
  if (!cell || !cells_.isFree(*cell)) {
    Nextblockblank1();
    return false;
  }
  Nextblockblank0(*cell);
  return true;
}

void WholeFitSearch::Nextblockblank0(int cell) { nextblock[nextdisnum++] = cell; }

void WholeFitSearch::Nextblockblank1() {
  ++distance2num;
  // The next anchor must test the blocks from the start, overwriting the cells noted so far.
  nextdisnum = 0;
}

}  // namespace tenon
