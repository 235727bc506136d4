/*
 * Converts between screen positions and world points or rays, and builds the matrix for drawing.
 * All of these share one focal length in logical pixels, worked out anew from the device's screen
 * size, so a resized screen needs no notice.
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/world.h"

namespace tenon {
namespace {

constexpr float kFrameDegrees = 60.f;
constexpr float kFrameAspect = 9.f / 16.f;
constexpr float kNearPlane = 0.3f;
constexpr float kFarPlane = 300.f;

}  // namespace

Camera& Camera::main(World& world) {  // NOLINT(bugprone-exception-escape): not the program's main
  if (auto* camera = world.findComponent<Camera>()) return *camera;
  throw StepError("Missing camera in " + inQuotes(world.sceneName()));
}

Vec3 Camera::screenToWorld(Vec2 screen, float depth) const {
  // Sideways distance per unit of depth, measured from the middle of the screen.
  const Vec2 slope = (screen - screenSize() / 2.f) / focalLength();
  return object().position() + object().rotation() * Vec3{slope * depth, depth};
}

Vec2 Camera::worldToScreen(Vec3 point) const {
  return screenSize() / 2.f + Vec2{toCameraSpace(point)} * pixelsPerUnitAt(point);
}

Ray Camera::screenToRay(Vec2 screen) const {
  const Vec3 eye = object().position();
  // With a direction of length 1, distances along the ray are in world units.
  return {eye, glm::normalize(screenToWorld(screen, 1.f) - eye)};
}

// Divides by depth along the view axis, not by distance, so the point must lie in front of the
// camera.
float Camera::pixelsPerUnitAt(Vec3 point) const { return focalLength() / toCameraSpace(point).z; }

Mat4 Camera::viewProjection() const {
  // Half the screen, scaled from the focal length down to the near plane, so the frustum has the
  // same slopes as screenToWorld.
  const Vec2 half = screenSize() / 2.f * (kNearPlane / focalLength());
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, kNearPlane, kFarPlane) *
         glm::affineInverse(object().localToWorld());
}

Vec2 Camera::screenSize() const { return device().screenSize(); }

float Camera::focalLength() const {
  const Vec2 screen = screenSize();
  // A 1080 by 2400 screen gives min(2400, 1920) = 1920, so the width sets the frame; 1920 by 1080
  // gives 1080, the full height.
  const float frameHeight = std::min(screen.y, screen.x / kFrameAspect);
  return frameHeight / 2.f / std::tan(glm::radians(kFrameDegrees / 2.f));
}

Vec3 Camera::toCameraSpace(Vec3 point) const {
  return glm::conjugate(object().rotation()) * (point - object().position());
}

}  // namespace tenon
