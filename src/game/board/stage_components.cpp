/*
 * Adds one to Main's cell count for each marked object, and does nothing without a Main.
 */
#include "game/board/stage_components.h"

#include "game/board/main.h"

namespace tenon {

void Maincubecount::firstFrame() {
  const Object* controller = world().find("Main");
  if (Main* main = controller ? controller->find<Main>() : nullptr) ++main->cells.maincubecount;
}

}  // namespace tenon
