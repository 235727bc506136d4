// Turns the world, as its main camera sees it, into a draw list.
#pragma once

#include "engine/draw/draw_list.h"
#include "engine/scene/world.h"

namespace tenon {

// Refills `list`, whose storage is kept from one picture to the next.
void collectPicture(World& world, DrawList& list);

}  // namespace tenon
