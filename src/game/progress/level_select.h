// The level chooser: unlocks the rows of the open levels and shows how many of their stages are cleared.
#pragma once

#include <array>

#include "engine/ui/text.h"
#include "game/common/stage_numbers.h"

namespace tenon {

class LevelSelect : public Component {
 public:
  struct Row {
    Ref<Object> Key;        // the lock; level 1 has none
    Ref<Object> ScoreText;  // the panel with the count; level 1 always shows it
    Ref<Text> CleardScore;  // the count
  };
  std::array<Row, kLevelCount> levels;

  void firstFrame() override;

 private:
  int clearpoint(int level) const;
};

}  // namespace tenon
