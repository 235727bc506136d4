// What a stage's author puts into its scene for `Main` to read.
#pragma once

#include "engine/scene/component.h"
#include "game/board/step_order.h"
#include "game/common/solution.h"

namespace tenon {

// The solution, on "answerobj".
class answer : public Component, public Solution {};

// On a panel's root: the quarter turns of its blocks, in degrees.
class anglecheck : public Component {
 public:
  int anglex = 0;
  int angley = 0;
  int anglez = 0;
};

// Counts its object as a cell.
class Maincubecount : public Component {
 public:
  int stepOrder() const override { return kMarkerOrder; }
  void firstFrame() override;
};

}  // namespace tenon
