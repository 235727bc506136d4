// Where panels fit on a board, and in how many ways they fill it. Panels are moved, never turned.
#pragma once

#include <bitset>
#include <vector>

#include "stagegen/solid.h"

namespace tenon {

// Difficulty is counted in whole thousandths of a bit, so that no choice hangs on how a float was rounded.
constexpr int kBit = 1000;

class Solver {
 public:
  static constexpr size_t kMaxCells = 128;

  // `board` has at most kMaxCells cells.
  explicit Solver(const Solid& board);

  // log2 of the number of places where `panel` fits on the empty board, of which there must be one.
  int difficulty(const Solid& panel) const;
  // A swap of two like panels is a second solution.
  bool hasOneSolution(const std::vector<Solid>& panels) const;
  // Where `cell` stands in the board's list, or -1.
  int indexOf(glm::ivec3 cell) const;

 private:
  using Cells = std::bitset<kMaxCells>;
  struct Placement {
    unsigned panelBit;
    Cells cells;
  };
  // For each cell, the placements that cover it and no cell before it.
  using Placements = std::vector<std::vector<Placement>>;

  size_t slotOf(glm::ivec3 cell) const;
  // The moves after which `panel` lies wholly on the board.
  std::vector<glm::ivec3> fittingMoves(const Solid& panel) const;
  Placements placementsOf(const std::vector<Solid>& panels) const;
  // Counts no further than `limit`.
  static int countCovers(const Placements& placements, const Cells& filled, size_t from, unsigned panelsLeft,
                         int limit);

  Solid board_;
  Bounds bounds_;
  std::vector<int> indexBySlot_;
};

}  // namespace tenon
