// What tenon-drive says about the game. A `position` is in the world; a `screen` is as the pointer takes it.
#pragma once

#include "drive/json.h"
#include "engine/scene/world.h"
#include "host/headless/services/event_log.h"

namespace tenon {

Json describeEvent(const Event& event);
Json describeObject(const Object& object);
// Those that a tap can reach now.
Json describeButtons(World& world);
// Null outside a stage.
Json describeStage(World& world);

}  // namespace tenon
