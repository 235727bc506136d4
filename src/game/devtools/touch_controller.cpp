#include "game/devtools/touch_controller.h"

#include <utility>

#include "engine/physics/raycast.h"
#include "game/common/touch_point.h"
#include "game/devtools/snap_marker.h"

namespace tenon::devtools {
namespace {

constexpr float kReach = 100.f;

// Null over empty space, and over anything with fewer than two ancestors.
Object* rootUnderPointer(World& world) {
  const Object* hitobj = raycast(world, Camera::main(world).screenToRay(world.pointer().position), kReach);
  return hitobj && hitobj->parent() ? hitobj->parent()->parent() : nullptr;
}

}  // namespace

void TouchController::onCreate() {
  if (!target) target = object();
  // A marker that went with the last scene had no contact exit to clear what it measured.
  world().statics<Statics>() = {};
  world().statics<num1::Statics>() = {};
}

void TouchController::everyFrame() {
  if (pointer().pressed) press();
  if (pointer().released) release();
  if (objectmove) drag();
  if (down) orbit();
}

void TouchController::press() {
  touchpos = touchPoint(world());
  Object* root = rootUnderPointer(world());
  if (root) parentobj = root;
  if (root && root->tag == kDraggableTag) {
    objectmove = true;
  } else {
    _prev = pointer().position;
    down = true;
  }
}

void TouchController::release() {
  down = false;
  int& num1hit = world().statics<Statics>().num1hit;
  if (!std::exchange(objectmove, false) || num1hit != 1) return;
  parentobj->moveBy(world().statics<num1::Statics>().num1distance);
  num1hit = 0;
}

void TouchController::drag() {
  const Vec3 touchpos2 = touchPoint(world());
  parentobj->moveBy(touchpos2 - std::exchange(touchpos, touchpos2));
}

void TouchController::orbit() {
  // One pixel turns one degree.
  const Vec2 _delta = std::exchange(_prev, pointer().position) - pointer().position;
  target->rotateInWorld({-_delta.y, _delta.x, 0.f});
}

}  // namespace tenon::devtools
