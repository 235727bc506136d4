/*
 * While contact lasts, keeps the offset to the touched object and raises num1hit, which lets
 * TouchController's release move the dragged shape by that offset.
 */
#include "game/devtools/snap_marker.h"

#include "engine/scene/world.h"
#include "game/devtools/touch_controller.h"

namespace tenon::devtools {

void num1::contactStay(Object& other) {
  hitobj = other;
  world().statics<Statics>() = {.num1distance = other.position() - object().position(), .num1hitobj = other};
  world().statics<TouchController::Statics>().num1hit = 1;
}

void num1::contactExit(Object& /*other*/) {
  hitobj = {};
  world().statics<Statics>() = {};
  world().statics<TouchController::Statics>().num1hit = 0;
}

}  // namespace tenon::devtools
