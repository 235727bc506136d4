// Makes a flat object on a canvas stop rays, wherever a touch would meet it. It lies over the whole scene, so it is met
// before anything there.
#pragma once

#include "engine/physics/ray_target.h"
#include "engine/ui/placement.h"

namespace tenon {

class Solid : public RayTarget {
 public:
  std::optional<float> distanceAlong(const Ray& ray) const override {
    // The way from the screen to a ray and back must not round a press on the very edge to the outside.
    constexpr float kRounding = 0.1f;
    const Area area = placementOf(object()).touchArea();
    const Vec2 point = Camera::main(world()).worldToScreen(ray.origin + ray.direction);
    if (!Area{area.min - kRounding, area.max + kRounding}.contains(point)) return std::nullopt;
    return 0.f;
  }
};

}  // namespace tenon
