// Picking with a ray.
#pragma once

#include "engine/scene/world.h"

namespace tenon {

// The shown object whose `RayTarget` the ray meets first within `reach`, on any layer but `kNoRayLayer`; or null.
Object* raycast(World& world, const Ray& ray, float reach);

}  // namespace tenon
