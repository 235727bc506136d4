// What the development scenes share: a screen with a way back to the title, live readouts and a shape to drag.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/style/widget.h"
#include "engine/scene/world.h"

namespace tenon::devtools {

inline constexpr float kPitch = 0.8f;  // from block to block

// Adds the camera and a canvas with a header. Gives the canvas, whose object carries a `button`.
Widget addWorkbench(World& world, const std::string& title);

struct Readout {
  std::string name;
  std::function<std::string()> value;
};

// A card, "Readouts", with a row for each value, which it keeps up to date. The value is at "Readouts/<name>".
// Its lower edge is at `bottom`, and follows the lower edge of the screen.
void addReadouts(Widget canvas, float bottom, const std::vector<Readout>& readouts);

// To two decimals.
std::string readable(float value);
std::string readable(Vec3 value);

// A root that `TouchController` drags, with blocks at `cells` in its child `body`: "num1", "num2" and so on.
Object& addDraggable(World& world, Vec3 position, std::string body, const std::vector<glm::ivec3>& cells, Color color);

}  // namespace tenon::devtools
