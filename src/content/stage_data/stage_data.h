// One stage as plain data: a board of unit cells and the panels that fill it.
#pragma once

#include <glm/ext/vector_int3.hpp>
#include <vector>

namespace tenon {

struct PanelData {
  // The cells that the panel covers in the solution. The first is the place of block 1.
  std::vector<glm::ivec3> cells;
  // The quarter turns, in degrees, that take the panel's own blocks to those cells: about x, then y, then z.
  glm::ivec3 angles{0};
};

// Coordinates count whole cells from 0: x to the right, y up, z away from the viewer.
struct StageData {
  std::vector<glm::ivec3> cells;
  std::vector<PanelData> panels;
};

}  // namespace tenon
