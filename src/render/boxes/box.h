// The boxes of a draw list in the form and the order in which they are painted.
#pragma once

#include <span>
#include <vector>

#include "engine/draw/draw_list.h"

namespace tenon {

struct Box {
  Vec3 centre{0.f};
  Mat3 halfAxes{0.f};  // from the centre to the middles of three sides
  Vec3 paint{0.f};     // its colour in full light
  float alpha = 0.f;
  float distance = 0.f;  // from the eye
};

// Both kinds from back to front.
struct SortedBoxes {
  // Leaves out the boxes that have no size or no alpha.
  void assign(std::span<const BoxDraw> boxes, Vec3 eye);

  std::vector<Box> solid;
  std::vector<Box> glass;
};

}  // namespace tenon
