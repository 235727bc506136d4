// Figures about stages, for the checker and for the generator's report.
#pragma once

#include <span>
#include <vector>

#include "content/stage_data/stage_data.h"
#include "stagegen/solid.h"

namespace tenon {

std::vector<Solid> panelsOf(const StageData& stage);

// The stages of one level of a whole set; `index` counts from 0.
std::span<const StageData> levelOf(std::span<const StageData> stages, size_t index);

// The sum of the panels' difficulties, in units of kBit.
int difficultyOf(const StageData& stage);
int medianDifficulty(std::span<const StageData> stages);

// How many boards differ by more than a turn or a mirror.
int countBoards(std::span<const StageData> stages);

}  // namespace tenon
