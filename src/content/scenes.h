// The catalogue of the game's scenes.
#pragma once

#include "engine/scene/world.h"

namespace tenon {

// The builder of a scene; empty if there is none of that name.
SceneBuilder sceneNamed(std::string_view name);

}  // namespace tenon
