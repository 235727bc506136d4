/*
 * Turns a scene's name into the function that builds it. Numbered stages are tried first, then
 * levels, and last the table of fixed names, so a numbered name wins over an equal one in the
 * table.
 */
#include "content/scenes.h"

#include <array>

#include "content/devscenes/dev_scenes.h"
#include "content/menus/level_chooser.h"
#include "content/menus/stage_grid.h"
#include "content/menus/title.h"
#include "content/stage_data/stage_library.h"
#include "content/stage_scene/stage_scene.h"
#include "game/common/stage_numbers.h"

namespace tenon {
namespace {

struct NamedScene {
  std::string_view name;
  void (*build)(World&);
};

constexpr std::array kNamedScenes{
    NamedScene{kTitleScene, buildTitle},
    NamedScene{kChooserScene, buildLevelChooser},
    NamedScene{"Stage", devtools::buildUnnumberedStage},
    NamedScene{"Shape1", devtools::buildTaggedStage},
    NamedScene{"Main3", devtools::buildOrbitScene},
    NamedScene{"Main6", devtools::buildProbeScene},
    NamedScene{"Unlock", devtools::buildUnlockScene},
};

}  // namespace

SceneBuilder sceneNamed(std::string_view name) {
  if (const std::optional<int> stage = kStageScene.numberOf(name)) {
    // The number is copied into the builder, which may run after `stage` is gone. The stage's data
    // is fetched only when the scene is built.
    return [number = *stage](World& world) { buildStage(world, stageData(number)); };
  }
  if (const std::optional<int> level = kLevelScene.numberOf(name)) {
    return [number = *level](World& world) { buildStageGrid(world, number); };
  }
  for (const NamedScene& scene : kNamedScenes) {
    if (scene.name == name) return scene.build;
  }
  return {};
}

}  // namespace tenon
