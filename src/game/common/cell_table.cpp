/*
 * Reads a board's children into cells indexed by child order, then keeps clearpoint in step as
 * cells are filled and freed.
 */
#include "game/common/cell_table.h"

#include <algorithm>

namespace tenon {

void CellTable::read(const Object& board) {
  if (board.childCount() > kMostCells) {
    throw StepError(inQuotes(board.name()) + " has more than " + std::to_string(kMostCells) + " cells");
  }
  maincubecount = board.childCount();
  trycountnum = maincubecount - 1;
  for (Object* child : board.children()) {
    const glm::ivec3 grid = glm::floor(child->localPosition() * kGridUnits);
    // This comes before the push, while size() is still the new cell's index. Where two children
    // share coordinates, emplace keeps the first.
    byGrid_.emplace(grid, size());
    Blocklength.emplace_back(child);
    cube.push_back({.grid = grid});
  }
}

bool CellTable::holds(int panel) const {
  return std::any_of(cube.begin(), cube.end(), [&](const Cell& cell) { return cell.filledBy == panel; });
}

void CellTable::fill(int index, int panel, std::string match) {
  cube[index] = {.grid = cube[index].grid, .blank = 1, .match = std::move(match), .filledBy = panel};
  // Counts without a check, so the cell must be free beforehand.
  ++clearpoint;
}

void CellTable::freeFrom(int index, int panel) {
  if (cube[index].filledBy != panel) return;
  cube[index] = {.grid = cube[index].grid};
  --clearpoint;
}

}  // namespace tenon
