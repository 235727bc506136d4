// A box in the world at any angle, and the two questions that physics asks of it.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace tenon {

struct TurnedBox {
  Vec3 centre{0.f};
  Mat3 axes{1.f};  // each of length 1
  Vec3 halfSize{0.5f};
};

// How far along the ray it enters the box. A ray that starts inside does not.
std::optional<float> entryDistance(const Ray& ray, const TurnedBox& box);

bool overlap(const TurnedBox& a, const TurnedBox& b);

}  // namespace tenon
