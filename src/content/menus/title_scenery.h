// What moves on the title.
#pragma once

#include "engine/scene/world.h"

namespace tenon {

// A nearly solved cube that turns.
void addCenterCube(World& world);
// Faint panels that drift upwards far behind it.
void addDecorations(World& world);

}  // namespace tenon
