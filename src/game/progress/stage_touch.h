// A tile of a stage grid. The first tile of a level always opens its stage; any other needs the stage before cleared.
#pragma once

#include "engine/scene/component.h"
#include "game/common/stage_numbers.h"

namespace tenon {

inline constexpr NumberedName kTileName{"Num", kStagesPerLevel};

class stagetouch : public Component {
 public:
  void stagebutton();

 private:
  void openIfPlayable(int level, int tile);

  int stageclear = 0;  // the clear flag that this tile read last
};

}  // namespace tenon
