/*
 * Finds the nearest hit in one pass by shortening the reach to each hit: with hits at 7, 9 and 4,
 * the 9 is dropped and the 4 wins.
 */
#include "engine/physics/raycast.h"

#include "engine/physics/ray_target.h"

namespace tenon {

Object* raycast(World& world, const Ray& ray, float reach) {
  Object* nearest = nullptr;
  for (const RayTarget* target : world.all<RayTarget>()) {
    Object& object = target->object();
    if (!object.shown() || object.layer == kNoRayLayer) continue;
    const std::optional<float> distance = target->distanceAlong(ray);
    if (distance && *distance <= reach) {
      reach = *distance;
      nearest = &object;
    }
  }
  return nearest;
}

}  // namespace tenon
