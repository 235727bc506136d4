// The stage header.
#pragma once

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/common/stage_numbers.h"

namespace tenon {

// In a scene that is no stage the label stays as it was.
inline void writeStageLabel(const World& world, Text& label) {
  if (const std::optional<int> stage = kStageScene.numberOf(world.sceneName())) label.text = stagelabel(*stage);
}

class MainCanvas : public Component {
 public:
  // The header must be shown.
  void leveltext() {
    Text& LevelText = world().require("MainCanvasObj/MainCanvas/header/LevelText").get<Text>();
    writeStageLabel(world(), LevelText);
  }
};

}  // namespace tenon
