/*
 * Shows each open level's score and lifts the key from its row; locked rows stay as the scene set
 * them.
 */
#include "game/progress/level_select.h"

#include <algorithm>

#include "game/common/overlays.h"
#include "game/progress/level_gate.h"

namespace tenon {

void LevelSelect::firstFrame() {
  clearScreen(world()).setActive(false);
  for (int level = 1; level <= kLevelCount; ++level) {
    if (!isLevelOpen(store(), level)) continue;
    const Row& row = levels[level - 1];
    if (level > 1) {
      row.Key->setActive(false);
      row.ScoreText->setActive(true);
    }
    row.CleardScore->text = std::to_string(clearpoint(level));
  }
}

// The stages cleared in a level, as the total tells it.
int LevelSelect::clearpoint(int level) const {
  const int total = std::max(store().getInt(kClearPointKey), 0);
  if (level == 1) return isCleared(store(), kStagesPerLevel) ? kStagesPerLevel : total;
  // Assumes the levels were cleared in order: a total of 75 gives level 2 a score of 15 and level
  // 3 a 0.
  return std::clamp(total - stagesBefore(level), 0, kStagesPerLevel);
}

}  // namespace tenon
