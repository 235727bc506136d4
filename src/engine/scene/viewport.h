// The part of the screen that shows the game. On a wide screen it is centred between margins.
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace tenon {

inline constexpr float kWidestAspect = 3.f / 4.f;

inline Area viewportOf(Vec2 screenSize) {
  return Area::around(screenSize / 2.f, {std::min(screenSize.x, screenSize.y * kWidestAspect), screenSize.y});
}

}  // namespace tenon
