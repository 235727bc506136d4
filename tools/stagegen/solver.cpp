/*
 * Numbers the board's cells by their place in its list, and uses those numbers both to test where
 * a panel fits and to search for complete covers. A table over the bounding box turns a position
 * into its number. The search sorts placements by their lowest cell, then fills the board from the
 * first free cell onwards.
 */
#include "stagegen/solver.h"

#include <algorithm>
#include <cmath>

namespace tenon {

Solver::Solver(const Solid& board) : board_(board), bounds_(boundsOf(board)), indexBySlot_(bounds_.volume(), -1) {
  for (size_t index = 0; index < board.size(); ++index) indexBySlot_[slotOf(board[index])] = static_cast<int>(index);
}

int Solver::difficulty(const Solid& panel) const {
  // Six places give log2(6) = 2.585, so 2585; a single place gives 0.
  return static_cast<int>(std::lround(kBit * std::log2(fittingMoves(panel).size())));
}

bool Solver::hasOneSolution(const std::vector<Solid>& panels) const {
  // Three panels start with the mask 0b111. The limit of 2 ends the search at the second solution,
  // which already settles the answer.
  return countCovers(placementsOf(panels), {}, 0, (1U << panels.size()) - 1, 2) == 1;
}

Solver::Placements Solver::placementsOf(const std::vector<Solid>& panels) const {
  Placements placements(board_.size());
  for (size_t panel = 0; panel < panels.size(); ++panel) {
    for (const glm::ivec3 move : fittingMoves(panels[panel])) {
      Placement placement{1U << panel};
      size_t first = kMaxCells;
      for (const glm::ivec3 block : panels[panel]) {
        const size_t index = indexOf(block + move);
        placement.cells.set(index);
        first = std::min(first, index);
      }
      placements[first].push_back(placement);
    }
  }
  return placements;
}

int Solver::indexOf(glm::ivec3 cell) const {
  for (int axis = 0; axis < 3; ++axis) {
    // This must come before slotOf: in a box 3 wide, x = 3 in one row would share a slot with x =
    // 0 in the next.
    if (cell[axis] < bounds_.low[axis] || cell[axis] >= bounds_.low[axis] + bounds_.size[axis]) return -1;
  }
  return indexBySlot_[slotOf(cell)];
}

size_t Solver::slotOf(glm::ivec3 cell) const {
  const glm::ivec3 inside = cell - bounds_.low;
  return (inside.z * bounds_.size.y + inside.y) * bounds_.size.x + inside.x;
}

std::vector<glm::ivec3> Solver::fittingMoves(const Solid& panel) const {
  std::vector<glm::ivec3> moves;
  for (const glm::ivec3 cell : board_) {
    // Only the panel's first block is tried on each board cell, so no move is found twice.
    const glm::ivec3 move = cell - panel.front();
    const auto lands = [&](glm::ivec3 block) { return indexOf(block + move) >= 0; };
    if (std::all_of(panel.begin(), panel.end(), lands)) moves.push_back(move);
  }
  return moves;
}

// Some panel has to cover the first free cell, and can only do so with its own first cell.
int Solver::countCovers(const Placements& placements, const Cells& filled, size_t from, unsigned panelsLeft,
                        int limit) {
  while (from < placements.size() && filled[from]) ++from;
  // A full board with panels left over is no solution.
  if (from == placements.size()) return panelsLeft == 0 ? 1 : 0;
  int count = 0;
  for (const Placement& placement : placements[from]) {
    if ((panelsLeft & placement.panelBit) == 0 || (filled & placement.cells).any()) continue;
    // The branch gets only what remains of the limit, so `count` can reach `limit` but never pass
    // it.
    count += countCovers(placements, filled | placement.cells, from, panelsLeft ^ placement.panelBit, limit - count);
    if (count == limit) break;
  }
  return count;
}

}  // namespace tenon
