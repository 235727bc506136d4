// The limits within which every stage stays. The generator aims at them and the checker holds it to them.
#pragma once

#include <array>

#include "content/stage_data/bounds.h"
#include "game/common/stage_numbers.h"

namespace tenon {

// Both ends are included.
struct Range {
  int low;
  int high;

  constexpr bool contains(int value) const { return low <= value && value <= high; }
  // How far `value` lies outside.
  constexpr int excess(int value) const { return value < low ? low - value : value > high ? value - high : 0; }
};

struct LevelRules {
  Range panels;
  Range cells;
};

constexpr std::array<LevelRules, kLevelCount> kLevelRules{{
    {{2, 4}, {8, 24}},
    {{4, 5}, {18, 36}},
    {{5, 6}, {27, 48}},
    {{6, 7}, {36, 60}},
    {{7, 8}, {44, 72}},
    {{8, 9}, {52, 84}},
    {{9, 10}, {60, 100}},
}};

constexpr Range kPanelBlocks{2, 10};
constexpr int kMaxPanelLength = 4;

constexpr double kMaxBoardRadius = largestRadiusAt(kNarrowTenths);

// Counts from 0, while stage numbers count from 1.
constexpr int levelIndex(int number) { return levelOf(number) - 1; }

}  // namespace tenon
