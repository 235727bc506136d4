#include "content/devscenes/dev_scenes.h"
#include "content/stage/stage_scene.h"
#include "game/board/stage_components.h"

namespace tenon::devtools {
namespace {

// A slab of 3 x 2, cut into two hooks.
StageData smallStage() {
  return {.cells = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}},
          .panels = {{.cells = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                     {.cells = {{2, 1, 0}, {1, 1, 0}, {2, 0, 0}}, .angles = {0, 0, 180}}}};
}

}  // namespace

void buildUnnumberedStage(World& world) {
  buildStage(world, smallStage());
  world.require("MainCube").child(0).add<Maincubecount>();
}

void buildTaggedStage(World& world) {
  buildStage(world, smallStage());
  world.require("MainCube").tag = "Cube";
}

}  // namespace tenon::devtools
