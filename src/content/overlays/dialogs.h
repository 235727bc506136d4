// The three cards that open over a stage, each below its kept root.
#pragma once

#include "engine/scene/object.h"

namespace tenon {

void buildPausePanel(Object& root);
void buildHintDialog(Object& root);
void buildReviewPrompt(Object& root);

}  // namespace tenon
