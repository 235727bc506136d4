/*
 * Turns a tap on a tile into a scene load, with the level read from the scene's name and the tile
 * from the object's.
 */
#include "game/progress/stage_touch.h"

#include "game/ads/ad_manager.h"
#include "game/common/keys.h"
#include "game/sound/sound_manager.h"

namespace tenon {

void stagetouch::stagebutton() {
  Admanager::in(world()).hidebannersyoki();
  const std::optional<int> level = kLevelScene.numberOf(world().sceneName());
  const std::optional<int> tile = kTileName.numberOf(object().name());
  if (level && tile) openIfPlayable(*level, *tile);
  // openIfPlayable has to run first, since it refreshes the flag that keeps a locked tile silent.
  if (tile == 1 || stageclear == 1) play(world(), Effect::kTap);
}

void stagetouch::openIfPlayable(int level, int tile) {
  // If 20 stages come before the level, tile 3 is stage 23 and waits for the clear of stage 22.
  const int stage = stagesBefore(level) + tile;
  if (tile > 1) stageclear = store().getInt(kStageClearKey(stage - 1));
  if (tile == 1 || stageclear == 1) world().loadScene(kStageScene(stage));
}

}  // namespace tenon
