// Whatever a ray can meet.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tenon {

class RayTarget : public Component {
 public:
  // How far along the ray it is met, if at all.
  virtual std::optional<float> distanceAlong(const Ray& ray) const = 0;
};

}  // namespace tenon
