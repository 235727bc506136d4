// The development scenes. They are opened with --scene; no scene that players reach leads to them.
#pragma once

#include "engine/scene/world.h"

namespace tenon::devtools {

// "Stage": a small stage whose name names no stage, so that clearing it is not recorded.
void buildUnnumberedStage(World& world);
// "Shape1": a small stage whose panels know the board by its tag.
void buildTaggedStage(World& world);
// "Main3": the drag-and-orbit prototype.
void buildOrbitScene(World& world);
// "Main6": the test components with their values, and buttons to the three scenes above.
void buildProbeScene(World& world);
// "Unlock": overwrites the progress as it opens, so no button leads to it.
void buildUnlockScene(World& world);

}  // namespace tenon::devtools
