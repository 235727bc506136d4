// What a press at a point of the screen would meet on the canvases.
#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace tenon {

struct Hit {
  Ref<Button> button;
  Ref<ScrollView> scrollView;
  Area area;  // of the topmost thing met, as the touch takes it
  bool takesPointer = false;
};

Hit hitTest(World& world, Vec2 point);

// One hit for each button that a tap at the centre of its `area` would reach now.
std::vector<Hit> reachableButtons(World& world);

}  // namespace tenon
