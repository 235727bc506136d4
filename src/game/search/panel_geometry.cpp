/*
 * Turns the picked panel's block positions by the panel's angles and keeps them, so that the
 * searches need not read its shape again during a drag. childcount also stores each further
 * block's offset from the reference block, while target works from the turned positions and so
 * accepts any block as the selected one.
 */
#include "game/search/panel_geometry.h"

#include "game/common/cell_table.h"

namespace tenon {
namespace {

// Turns the first of two axes towards the second. Values are only moved and negated, so nothing is rounded.
void quarterTurn(float& from, float& to, int degrees) {
  const Vec2 before{from, to};
  const auto set = [&](float newFrom, float newTo) {
    from = newFrom;
    to = newTo;
  };
  // Turning (2, 1) by 90 gives (-1, 2), by 180 (-2, -1) and by 270 (1, -2).
  if (degrees == 90) set(-before.y, before.x);
  if (degrees == 180) set(-before.x, -before.y);
  if (degrees == 270) set(before.y, -before.x);
}

}  // namespace

Vec3 rotateposition(Vec3 rotatenumpos, glm::ivec3 rotateangle) {
  quarterTurn(rotatenumpos.y, rotatenumpos.z, rotateangle.x);
  // The y turn takes z towards x; swapping the two would reverse its direction.
  quarterTurn(rotatenumpos.z, rotatenumpos.x, rotateangle.y);
  quarterTurn(rotatenumpos.x, rotatenumpos.y, rotateangle.z);
  return rotatenumpos;
}

void PanelGeometry::childcount(const Panel& picked) {
  panel = picked.number;
  // Array entries from ObjCount on may still belong to an earlier panel, so loops must stop at
  // ObjCount.
  ObjCount = picked.obj->child(0).childCount();
  for (int block = 0; block < ObjCount; ++block) {
    num[block] = picked.obj->below(kBlockPath(block + 1));
    rotatenumpos[block] = rotateposition(num[block]->localPosition(), picked.objangle);
  }
  for (int block = 1; block < ObjCount; ++block) {
    const Vec3 offset = (rotatenumpos[block] - rotatenumpos[0]) * kGridUnits;
    xdistance[block - 1] = offset.x;
    ydistance[block - 1] = offset.y;
    zdistance[block - 1] = offset.z;
  }
}

Vec3 PanelGeometry::target(int block, int selected, const Object& cell) const {
  // A cell at x = 2 and a block 1 further along x than the selected one give 3 times kGridUnits.
  return (cell.localPosition() + rotatenumpos[block] - rotatenumpos[selected]) * kGridUnits;
}

}  // namespace tenon
