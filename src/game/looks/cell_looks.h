// Paints the cells: the preview of a whole fit comes and goes, and a hint stays beneath it for the rest of the stage.
#pragma once

#include <array>
#include <bitset>
#include <span>

#include "game/common/cell_table.h"
#include "game/looks/look.h"

namespace tenon {

class CellLooks {
 public:
  explicit CellLooks(const CellTable& cells) : cells_(cells) {}

  // The fit that was previewed last, which is the one that a release lands on: its anchor cell and its further cells.
  int buttonupmostshortblock = 0;
  std::vector<int> buttonupnextblock;

  // Previews a whole fit in the colour of `num1`, and gives every other cell its resting look.
  void colorchange(int anchor, std::span<const int> further, const Object& num1);
  // Takes the preview off. The fit stays handed over.
  void cubenormalcolor();

  bool isHinted(int cell) const { return hintcube[cell].has_value(); }
  void hint(int cell, const Look& look);

 private:
  Look restingLook(int cell) const { return hintcube[cell].value_or(kNormalLook); }

  const CellTable& cells_;
  std::bitset<kMostCells> cubecolor;                     // the cells of the preview
  std::array<std::optional<Look>, kMostCells> hintcube;  // the look of each hinted cell
};

}  // namespace tenon
