#include "engine/physics/raycast.h"

#include "engine/physics/collider.h"

namespace tenon {

Object* raycast(World& world, const Ray& ray, float reach) {
  Object* nearest = nullptr;
  for (const Collider* collider : world.all<Collider>()) {
    Object& object = collider->object();
    if (!object.shown() || object.layer == kNoRayLayer) continue;
    const std::optional<float> distance = entryDistance(ray, collider->box());
    if (distance && *distance <= reach) {
      reach = *distance;
      nearest = &object;
    }
  }
  return nearest;
}

}  // namespace tenon
