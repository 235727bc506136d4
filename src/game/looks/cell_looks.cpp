/*
 * Repaints cells from two records, the current preview set and the stored hints, so taking a
 * preview off brings a hint's colour back.
 */
#include "game/looks/cell_looks.h"

namespace tenon {

void CellLooks::colorchange(int anchor, std::span<const int> further, const Object& num1) {
  cubecolor.reset();
  cubecolor.set(anchor);
  for (const int cell : further) cubecolor.set(cell);

  const Look highlight = highlightOf(num1);
  // Goes over all cells, so those of an earlier preview lose it without a call to cubenormalcolor.
  for (int cell = 0; cell < cells_.size(); ++cell) {
    (cubecolor[cell] ? highlight : restingLook(cell)).paint(*cells_.Blocklength[cell]);
  }

  buttonupmostshortblock = anchor;
  buttonupnextblock.assign(further.begin(), further.end());
}

void CellLooks::cubenormalcolor() {
  for (int cell = 0; cell < cells_.size(); ++cell) {
    if (cubecolor[cell]) restingLook(cell).paint(*cells_.Blocklength[cell]);
  }
  cubecolor.reset();
}

void CellLooks::hint(int cell, const Look& look) {
  look.paint(*cells_.Blocklength[cell]);
  hintcube[cell] = look;
}

}  // namespace tenon
