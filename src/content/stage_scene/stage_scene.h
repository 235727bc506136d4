// Builds a playable scene from a stage's data.
#pragma once

#include <optional>

#include "content/stage_data/stage_data.h"
#include "engine/scene/world.h"

namespace tenon {

// `tenths` is the spacing of the cells. Left open, it is the wider of the usual two that lets the board fit the screen.
void buildStage(World& world, const StageData& stage, std::optional<int> tenths = {});

}  // namespace tenon
