/*
 * Both components leave an ordinary screen as the scene laid it out, and move or shrink named
 * objects on a tall one.
 */
#include "game/screens/tall_screens.h"

#include "engine/scene/world.h"
#include "game/common/tall_screen.h"

namespace tenon {

void ResizeClearcanvas::firstFrame() {
  if (!isTall(device().screenSize())) return;
  Object& header = world().require("ClearCanvasObj/ClearCanvas/Panel/header");
  place(header, {0, 716}, {1500, 170});
  place(header.below("line"), {0, -85}, {1500, 5});
  place(*clearleveltext, {-243, -41}, {300, 100});
  place(*clearhint, {279, -20}, {100, 100});
}

void TopSize::firstFrame() {
  if (!isTall(device().screenSize())) return;
  constexpr float kShrink = 0.9f;
  Object& title = world().require("TitleText");
  // Multiplies the scene's own scale, so a width of 1 becomes 0.9; running it twice would give
  // 0.81.
  title.setLocalScale(title.localScale() * Vec3{kShrink, kShrink, 1.f});
  Object& cube = world().require("CenterCube");
  cube.setLocalScale(cube.localScale() * kShrink);
}

}  // namespace tenon
