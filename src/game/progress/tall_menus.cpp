#include "game/progress/tall_menus.h"

#include "engine/scene/world.h"
#include "game/common/plain_number.h"
#include "game/common/tall_screen.h"

namespace tenon {
namespace {

// The two menus share a header, and differ only in what they call its line and its back button.
void placeTallHeader(World& world, std::string_view line, std::string_view back) {
  Object& header = world.require("Canvas/header");
  place(header, {0, 297}, {500, 90});
  place(header.below(line), {0, -45}, {800, 3});
  place(header.below(back), {-130, -13});
  place(header.below("Text"), {0, -13});
}

}  // namespace

void LevelSelectSize::firstFrame() {
  const Vec2 screen = device().screenSize();
  log().message(plainNumber(screen.x));
  log().message(plainNumber(screen.y));
  if (isTall(device().screenSize())) placeTallHeader(world(), "line", "back");
}

void LevelSize::firstFrame() {
  if (!isTall(device().screenSize())) return;
  placeTallHeader(world(), "Image", "backbutton");
  world().require("Canvas/ScrollView/Content").setLocalScale({0.9f, 0.9f, 1.f});
}

}  // namespace tenon
