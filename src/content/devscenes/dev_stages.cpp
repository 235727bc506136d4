#include "content/devscenes/dev_scenes.h"
#include "content/stage_scene/stage_scene.h"
#include "content/style/controls.h"
#include "game/board/main.h"
#include "game/screens/pause_canvas.h"

namespace tenon::devtools {
namespace {

// A slab of 3 x 2, cut into two hooks.
StageData smallStage() {
  return {.cells = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}},
          .panels = {{.cells = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                     {.cells = {{2, 1, 0}, {1, 1, 0}, {2, 0, 0}}, .angles = {0, 0, 180}}}};
}

// For the two handlers that the players' stages have no use for. They stand over the tray's vacant wells.
void addSpareButtons(World& world) {
  const Widget canvas = menuCanvas(world);
  roundButton(canvas, "Pause", {100, -82}, Shape::kPause, "onpause")
      .onTap(bound("PauseCanvas.onpause", canvas.object().add<PauseCanvas>(), &PauseCanvas::onpause));
  roundButton(canvas, "Measure", {100, -182}, Shape::kGrid, "keisoku")
      .onTap(bound("Main.keisoku", Main::in(world), &Main::keisoku));
}

}  // namespace

void buildUnnumberedStage(World& world) {
  buildStage(world, smallStage());
  world.require("MainCube").child(0).add<Maincubecount>();
  addSpareButtons(world);
}

void buildTaggedStage(World& world) {
  buildStage(world, smallStage());
  world.require("MainCube").tag = "Cube";
}

}  // namespace tenon::devtools
