// The confetti of a clear.
#pragma once

#include "engine/scene/world.h"

namespace tenon {

// A hidden original. Each copy throws its flakes along its own z axis, lets them flutter down, and goes.
Object& addConfettiTemplate(World& world);

}  // namespace tenon
