// Screens taller than 19.4 : 9 get layouts of their own.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/rect.h"

namespace tenon {

constexpr bool isTall(glm::ivec2 screen) { return screen.x * 19.4 / 9.0 < screen.y; }

// One row of a tall layout.
inline void place(Object& object, Vec2 position) { object.setLocalPosition({position, 0.f}); }
inline void place(Object& object, Vec2 position, Vec2 size) {
  place(object, position);
  object.get<Rect>().size = size;
}

}  // namespace tenon
