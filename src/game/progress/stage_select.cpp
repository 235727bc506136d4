/*
 * Walks the tiles in stage order once, testing the stage before each tile for "open" and the
 * tile's own stage for "cleared".
 */
#include "game/progress/stage_select.h"

#include "engine/scene/world.h"
#include "game/common/keys.h"

namespace tenon {
namespace {

template <class Graphic>
void paint(const Ref<Graphic>& graphic, Color color) {
  if (graphic) graphic->color = color;
}

}  // namespace

void stageselect::firstFrame() {
  const std::optional<int> level = kLevelScene.numberOf(world().sceneName());
  if (!level) return;
  int stage = stagesBefore(*level);
  for (const Tile& tile : tiles) {
    if (stage > 0 && isCleared(store(), stage)) {
      paint(tile.Star, StaGrayColor);
      paint(tile.Num, Levelcolor[*level - 1]);
      paint(tile.NumText, TextColor);
    }
    // The increment steps from the stage before to the tile's own, and this colour must come after
    // the grey it overwrites.
    if (isCleared(store(), ++stage)) paint(tile.Star, StarColor);
  }
}

}  // namespace tenon
