// Draws translucent boxes as glass. Boxes that stand side to side become one body: it has panes only on its surface,
// strong lines along its corners, finer ones between its boxes, and all of it fades towards its far end.
#pragma once

#include <span>
#include <vector>

#include "render/boxes/bodies.h"
#include "render/gl/batch.h"

namespace tenon {

class GlassPainter {
 public:
  GlassPainter();

  // The boxes must come from back to front.
  [[nodiscard]] int paint(const View& view, std::span<const Box> boxes);

 private:
  // What glass.vert gets: a pane, which has a breadth, or a line, which has a width.
  struct Piece {
    Vec3 centre{0.f};
    float width = 0.f;  // in device pixels
    Vec3 halfLength{0.f};
    float fade = 0.f;  // the share of its alpha that it would lose at the far end of its body
    Vec3 halfBreadth{0.f};
    float recess = 0.f;  // how far behind its place it is tested against the solid boxes
    Sphere body;
    Vec4 color{0.f};
  };
  struct Cell;

  void addPanes(const Cell& cell, bool front);
  void addLines(const Cell& cell, bool front);

  Batch batch_;
  Bodies bodies_;
  std::vector<Piece> pieces_;
};

}  // namespace tenon
