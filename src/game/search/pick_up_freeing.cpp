#include "game/search/pick_up_freeing.h"

namespace tenon {
namespace {

constexpr float kSeated = 0.1f;

}  // namespace

// The first seated block frees everything, unless the cells are so close that a block beside the board passes for
// seated. So the search goes on for as long as the panel holds a cell.
void PickUpFreeing::blankto0() {
  blankto0sorted.locate(cells_);
  for (int blankto0selectnum = 0; blankto0selectnum < panel_.ObjCount; ++blankto0selectnum) {
    if (!cells_.holds(panel_.panel)) return;
    const std::optional<int> seat = blankto0distancecheck(blankto0selectnum);
    if (!seat) continue;
    for (int blankto0num = 0; blankto0num < panel_.ObjCount; ++blankto0num) {
      const Vec3 target = panel_.target(blankto0num, blankto0selectnum, *cells_.Blocklength[*seat]);
      if (const std::optional<int> cell = cells_.at(target)) cells_.freeFrom(*cell, panel_.panel);
    }
  }
}

std::optional<int> PickUpFreeing::blankto0distancecheck(int blankto0selectnum) {
  const Object& block = *panel_.num[blankto0selectnum];
  if (blankto0sorted.leastDistance(block) > kSeated) return std::nullopt;
  blankto0sorted.sort(block, 1);
  return blankto0sorted.sortedKeys(0);
}

}  // namespace tenon
