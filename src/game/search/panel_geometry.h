// The shape of the picked panel on the board's grid. It is read once at the pick-up and serves the whole drag.
#pragma once

#include <array>

#include "game/common/panel_table.h"

namespace tenon {

// Turns a position by quarter turns about x, then y, then z. An angle that is no quarter turn is skipped.
Vec3 rotateposition(Vec3 rotatenumpos, glm::ivec3 rotateangle);

// Blocks count from 0 here, so `num[0]` is block 1, the reference block.
struct PanelGeometry {
  int panel = 0;     // its number
  int ObjCount = 0;  // its blocks
  std::array<Ref<Object>, kMostBlocks> num;
  std::array<Vec3, kMostBlocks> rotatenumpos{};  // each block's turned local position
  // From the reference block to each further one, in grid units.
  std::array<float, kMostBlocks - 1> xdistance{};
  std::array<float, kMostBlocks - 1> ydistance{};
  std::array<float, kMostBlocks - 1> zdistance{};

  void childcount(const Panel& picked);

  const Object& num1() const { return *num[0]; }
  // The grid coordinates, unrounded, at which `block` lies when `selected` stands on `cell`.
  Vec3 target(int block, int selected, const Object& cell) const;
};

}  // namespace tenon
