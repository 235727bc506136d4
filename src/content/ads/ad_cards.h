// What the house ads look like. Each card is a kept object, so it stays over whatever scene loads beneath it.
#pragma once

#include <functional>

#include "engine/scene/world.h"

namespace tenon {

// Hidden at first. `size` is in logical pixels.
Object& addBannerCard(World& world, Vec2 size);

// These take all input until their close button is tapped.
void openInterstitialCard(World& world);
void openVideoCard(World& world, std::function<void()> watchedToEnd, std::function<void()> closed);

}  // namespace tenon
