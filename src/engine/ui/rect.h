// The extent of a flat object, centred on its position, and how it follows the edges of its canvas.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tenon {

class Rect : public Component {
 public:
  explicit Rect(Vec2 size) : size(size) {}

  Vec2 size;
  // Where a canvas has slack: -1 moves with its left or bottom edge, 1 with its right or top edge.
  Vec2 pin{0.f};
  // Where a canvas has slack: the share of it by which the size grows.
  Vec2 stretch{0.f};
};

}  // namespace tenon
