// Where the prototypes take the pointer to be: in a plane in front of the main camera.
#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/world.h"

namespace tenon::devtools {

inline Vec3 pointerInWorld(World& world) {
  constexpr float kDepth = 10.f;
  return Camera::main(world).screenToWorld(world.pointer().position, kDepth);
}

}  // namespace tenon::devtools
