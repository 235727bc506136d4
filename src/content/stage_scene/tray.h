// The tray below the board, "underbar", with a slot for each panel, and the line above it, "underline".
#pragma once

#include "content/stage_data/stage_data.h"
#include "engine/scene/world.h"

namespace tenon {

void addTray(World& world, const std::vector<PanelData>& panels, float pitch);

}  // namespace tenon
