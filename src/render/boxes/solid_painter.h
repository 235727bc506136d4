// Draws solid boxes as lit blocks with rounded edges.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "render/boxes/box.h"
#include "render/gl/batch.h"

namespace tenon {

class SolidPainter {
 public:
  SolidPainter();

  // The boxes must come from back to front, because a block's outline blends into what is behind it.
  [[nodiscard]] int paint(const View& view, std::span<const Box> boxes);

 private:
  // What solid.vert gets.
  struct Block {
    std::array<Vec4, 3> axes;  // a direction, and half the size along it
    Vec4 centre;
    Vec4 paint;
  };

  Batch batch_;
  std::vector<Block> blocks_;
};

}  // namespace tenon
