// The scene "Top". The game starts here, so it also brings the kept objects and prepares the save.
#pragma once

#include "engine/scene/world.h"

namespace tenon {

void buildTitle(World& world);

}  // namespace tenon
