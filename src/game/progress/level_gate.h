// Level 1 is always open; any other opens when the last stage of the level before it is cleared.
#pragma once

#include "game/common/keys.h"

namespace tenon {

inline bool isLevelOpen(const Store& store, int level) { return level == 1 || isCleared(store, stagesBefore(level)); }

}  // namespace tenon
