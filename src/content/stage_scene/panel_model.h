// A panel and its silhouette, as they lie in their slot when a stage begins.
#pragma once

#include "content/stage_data/stage_data.h"
#include "engine/scene/object.h"

namespace tenon {

inline constexpr float kSilhouetteDepth = -0.7f;  // its local z in the slot

// How far from its root a panel can reach, however it is turned, at board size.
float panelRadius(const PanelData& panel, float pitch);

void addPanel(Object& slot, int number, const PanelData& panel, float pitch);

}  // namespace tenon
