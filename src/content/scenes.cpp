#include "content/scenes.h"

#include <array>

#include "content/menus/level_chooser.h"
#include "content/menus/stage_grid.h"
#include "content/menus/title.h"
#include "content/stage/stage_scene.h"
#include "content/stages/stage_library.h"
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
};

}  // namespace

SceneBuilder sceneNamed(std::string_view name) {
  if (const std::optional<int> stage = kStageScene.numberOf(name)) {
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
