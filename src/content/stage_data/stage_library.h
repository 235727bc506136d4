// The game's stages, from the copy of assets/stages.txt that is built into the program.
#pragma once

#include <string_view>

#include "content/stage_data/stage_data.h"

namespace tenon {

// Stage 1 to 420. Throws StageError, which names the stage and the reason, if it is missing or damaged.
StageData stageData(int number);

// The whole of assets/stages.txt.
std::string_view stagesText();

}  // namespace tenon
