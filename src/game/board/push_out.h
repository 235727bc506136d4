// Slides a panel that found no place out of the board, along the axis on which it lies farthest from the centre.
#pragma once

#include "engine/scene/object.h"

namespace tenon {

class PushOut {
 public:
  bool pattern3move = false;  // a push-out is under way
  Ref<Object> pattern3obj;    // its panel

  // A push-out of another panel is abandoned where it is.
  void start(Object& panel);
  void step();
  void endFor(const Object& panel);

 private:
  Vec3 pattern3step{0.f};
};

}  // namespace tenon
