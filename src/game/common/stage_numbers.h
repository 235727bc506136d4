// How stages and levels are numbered, and what their scenes are called.
#pragma once

#include "game/common/numbered_name.h"

namespace tenon {

inline constexpr int kLevelCount = 7;
inline constexpr int kStagesPerLevel = 60;
inline constexpr int kStageCount = kLevelCount * kStagesPerLevel;

inline constexpr const char* kTitleScene = "Top";
inline constexpr const char* kChooserScene = "LevelSelect";
inline constexpr NumberedName kLevelScene{"Level", kLevelCount};
inline constexpr NumberedName kStageScene{"Stage", kStageCount};

// The number of the last stage before a level; 0 for the first.
constexpr int stagesBefore(int level) { return kStagesPerLevel * (level - 1); }
constexpr int levelOf(int stage) { return (stage - 1) / kStagesPerLevel + 1; }

// What the player reads: stage 61 is "Level2-1".
inline std::string stagelabel(int stage) {
  return kLevelScene(levelOf(stage)) + '-' + std::to_string(stage - stagesBefore(levelOf(stage)));
}

}  // namespace tenon
