// The point that a drag follows: under the pointer, in a plane in front of the main camera.
#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/world.h"

namespace tenon {

inline Vec3 touchPoint(World& world) {
  constexpr float kDepth = 10.f;
  return Camera::main(world).screenToWorld(world.pointer().position, kDepth);
}

}  // namespace tenon
