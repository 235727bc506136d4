// The scene "LevelSelect": a row for each level, with its lock or its count.
#pragma once

#include "engine/scene/world.h"

namespace tenon {

void buildLevelChooser(World& world);

}  // namespace tenon
