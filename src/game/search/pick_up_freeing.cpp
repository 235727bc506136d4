#include "game/search/pick_up_freeing.h"

namespace tenon {
namespace {

constexpr float kSeated = 0.1f;

}  // namespace

// The first seated block frees everything, unless the cells are so close that a block beside the board passes for
// seated. So the search goes on for as long as the panel holds a cell.
void PickUpFreeing::blankto0() {
  for (int candidate = 0; candidate < panel_.ObjCount && cells_.holds(panel_.panel); ++candidate) {
    const std::optional<int> seat = blankto0distancecheck(candidate);
    if (!seat) continue;
    for (int blankto0num = 0; blankto0num < panel_.ObjCount; ++blankto0num) {
      const std::optional<int> cell = cells_.at(panel_.target(blankto0num, candidate, *cells_.Blocklength[*seat]));
      if (cell) cells_.freeFrom(*cell, panel_.panel);
    }
  }
}

std::optional<int> PickUpFreeing::blankto0distancecheck(int blankto0selectnum) {
  const auto nearest = blankto0sorted.measure(cells_, *panel_.num[blankto0selectnum]);
  if (!nearest || nearest->distance > kSeated) return std::nullopt;
  return nearest->cell;
}

}  // namespace tenon
