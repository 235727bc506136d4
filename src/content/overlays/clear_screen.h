// The screen that opens behind the spinning board when a stage is cleared.
#pragma once

#include "engine/scene/object.h"

namespace tenon {

void buildClearScreen(Object& root);

}  // namespace tenon
