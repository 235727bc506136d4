// The tall-screen layouts of the level chooser and the stage grids, decided once as the scene starts.
#pragma once

#include "engine/scene/component.h"

namespace tenon {

class LevelSelectSize : public Component {
 public:
  void firstFrame() override;
};

class LevelSize : public Component {
 public:
  void firstFrame() override;
};

}  // namespace tenon
