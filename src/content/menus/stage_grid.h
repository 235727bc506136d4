// The scenes "Level1" to "Level7": a level's sixty tiles in a scroll view.
#pragma once

#include "engine/scene/world.h"

namespace tenon {

void buildStageGrid(World& world, int level);

}  // namespace tenon
