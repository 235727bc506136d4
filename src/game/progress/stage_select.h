// Colours the tiles of a stage grid once, by what is cleared and what is open. Any other tile keeps the scene's look.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/stage_numbers.h"

namespace tenon {

class stageselect : public Component {
 public:
  static constexpr std::array<Color, kLevelCount> Levelcolor{
      rgb(0, 169, 43),   rgb(115, 229, 87),  rgb(255, 181, 109), rgb(255, 162, 150),
      rgb(90, 229, 255), rgb(150, 180, 250), rgb(90, 107, 255),
  };
  static constexpr Color StarColor = rgb(255, 241, 85);      // cleared
  static constexpr Color StaGrayColor = rgb(226, 226, 226);  // open and not cleared
  static constexpr Color TextColor = kWhite;

  struct Tile {
    Ref<Image> Num;  // its plate
    Ref<Image> Star;
    Ref<Text> NumText;
  };
  std::array<Tile, kStagesPerLevel> tiles;

  void firstFrame() override;
};

// Marks a stage grid's colouring; it has no behaviour.
class stageselectcolor : public Component {};

}  // namespace tenon
