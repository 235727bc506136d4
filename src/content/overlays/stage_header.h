// The strip over a stage: the pause button, the stage label and the hint button.
#pragma once

#include "engine/scene/object.h"

namespace tenon {

void buildStageHeader(Object& root);

}  // namespace tenon
