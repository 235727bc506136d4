#include "engine/core/math.h"

#include <cmath>

namespace tenon {
namespace {

// Closer than this to straight up or down, yaw and roll are one and the same turn.
constexpr double kUprightSine = 0.9999999;

float wrappedDegrees(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  return std::fmod(degrees + 360.f, 360.f);
}

}  // namespace

Quat fromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
         glm::angleAxis(radians.z, Vec3{0, 0, 1});
}

Vec3 toEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat{rotation}));
  const double pitchSine = glm::clamp(-axes[2].y, -1.0, 1.0);
  const float pitch = wrappedDegrees(std::asin(pitchSine));
  if (std::abs(pitchSine) > kUprightSine) return {pitch, wrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.f};
  return {pitch, wrappedDegrees(std::atan2(axes[2].x, axes[2].z)), wrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

}  // namespace tenon
