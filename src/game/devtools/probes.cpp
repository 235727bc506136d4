/*
 * Fills the probes' public fields, mostly once in the first frame, while tap samples the pointer
 * in each frame that has a press. The angle probe converts the world quaternion itself, where
 * angle1 asks the engine.
 */
#include "game/devtools/probes.h"

#include <cmath>

#include "game/common/touch_point.h"

namespace tenon::devtools {
namespace {

constexpr float kUprightTolerance = 1e-6f;
constexpr float kQuarterTurn = 1.5707964f;
constexpr float kDegreesPerRadian = 57.29578f;

Vec3 radiansOf(Quat rotation) {
  const float x = rotation.x;
  const float y = rotation.y;
  const float z = rotation.z;
  const float w = rotation.w;
  const float d = 2 * y * z - 2 * w * x;
  // Rounding can push d slightly past 1 or -1. Such values also land here, so asin below never
  // gets an argument outside its range. A quarter turn about x has x = w = 0.7071, so d is -1 and
  // the pitch is +90 degrees.
  if (1 - std::abs(d) < kUprightTolerance) {
    // Straight up or down, yaw and roll are one turn, and roll takes all of it.
    return {std::copysign(kQuarterTurn, -d), 0.f, std::atan2(2 * w * z - 2 * x * y, 1 - 2 * y * y - 2 * z * z)};
  }
  return {std::asin(-d), std::atan2(2 * x * z + 2 * w * y, 1 - 2 * x * x - 2 * y * y),
          std::atan2(2 * x * y + 2 * w * z, 1 - 2 * x * x - 2 * z * z)};
}

}  // namespace

void angle::firstFrame() {
  const Vec3 degrees = radiansOf(object().rotation()) * kDegreesPerRadian;
  tx = degrees.x;
  ty = degrees.y;
  tz = degrees.z;
}

void angle1::firstFrame() {
  const Vec3 degrees = object().localEulerAngles();
  anglex = degrees.x;
  angley = degrees.y;
  anglez = degrees.z;
  rotation = object().localRotation();
  rotationAngles = toEuler(rotation);
}

void rotatecenter::firstFrame() {
  center = {centerx, centery, centerz};
  rb = object().get<RigidBody>();
  rb->centreOfMass = center;
}

void shape1::toshape1() { world().loadScene("Shape1"); }

void tap::everyFrame() {
  if (pointer().pressed) worldTouchPosition = touchPoint(world());
}

}  // namespace tenon::devtools
