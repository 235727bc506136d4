// The primary pointer, a finger or the mouse, as it stands in one frame.
#pragma once

#include "engine/core/math.h"

namespace tenon {

struct Pointer {
  Vec2 position{0.f};      // logical pixels from the bottom left
  bool pressed = false;    // it went down in this frame
  bool released = false;   // it went up in this frame
  bool cancelled = false;  // the release was not the player's doing, so it clicks nothing
};

}  // namespace tenon
