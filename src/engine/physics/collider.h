// A box on its object that rays hit and trigger volumes touch.
#pragma once

#include "engine/physics/ray_target.h"
#include "engine/physics/turned_box.h"
#include "engine/scene/object.h"

namespace tenon {

class Collider : public RayTarget {
 public:
  explicit Collider(Vec3 size, Vec3 centre = {}) : size_(size), centre_(centre) {}

  TurnedBox box() const {
    const Object& owner = object();
    const Mat3 axes{owner.localToWorld()};
    const Vec3 scale = owner.scale();
    return {owner.position() + axes * centre_,
            {axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z},
            size_ * scale / 2.f};
  }

  std::optional<float> distanceAlong(const Ray& ray) const override { return entryDistance(ray, box()); }

 private:
  Vec3 size_;
  Vec3 centre_;
};

// A collider whose object is told of its contacts, apart from those with the objects below it.
class Trigger : public Collider {
 public:
  using Collider::Collider;
};

}  // namespace tenon
