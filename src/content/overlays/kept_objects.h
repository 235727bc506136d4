// The objects that outlive scenes. The title brings them; at a later visit its copies give way to the kept ones.
#pragma once

#include "engine/scene/world.h"

namespace tenon {

void buildKeptObjects(World& world);

}  // namespace tenon
