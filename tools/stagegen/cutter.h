// Cuts a board into panels that are good to handle, fill it in one way only, and are as hard to place as is asked.
#pragma once

#include <optional>
#include <vector>

#include "stagegen/random.h"
#include "stagegen/solid.h"

namespace tenon {

struct CutGoal {
  int panels;
  int difficulty;  // In units of kBit.
};

// Nothing if the board does not lend itself to the goal: a thin one, say, cannot be made hard.
std::optional<std::vector<Solid>> cutBoard(const Solid& board, CutGoal goal, Random& random);

}  // namespace tenon
