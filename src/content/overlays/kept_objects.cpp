/*
 * Creates the objects that stay when scenes change: the sound player, the ad components, and the
 * roots of the stage header, clear screen and dialogs. `addRoot` puts the keeper component on a
 * new root first, and the matching builder then hangs its canvas below. The review prompt is built
 * only if its root is not there yet.
 */
#include "content/overlays/kept_objects.h"

#include "content/overlays/clear_screen.h"
#include "content/overlays/dialogs.h"
#include "content/overlays/stage_header.h"
#include "content/sounds/sounds.h"
#include "game/ads/ad_manager.h"
#include "game/ads/video.h"
#include "game/screens/android_review.h"
#include "game/screens/canvas_roots.h"
#include "game/sound/sound_manager.h"

namespace tenon {
namespace {

template <class Keeper>
Object& addRoot(World& world, std::string name) {
  return world.create(std::move(name)).add<Keeper>().object();
}

void addSoundPlayer(World& world) {
  Object& object = world.create("SoundManager");
  object.tag = SoundManager::kTag;
  auto& player = object.add<SoundManager>();
  // Clips are played by their number, so the order of these lists matters.
  player.BGM = musicClips();
  player.SE = effectClips();
}

}  // namespace

void buildKeptObjects(World& world) {
  addSoundPlayer(world);
  addRoot<Admanager>(world, "Admanager");
  addRoot<video>(world, "videoobj");
  buildStageHeader(addRoot<MainCanvasObj>(world, "MainCanvasObj"));
  buildClearScreen(addRoot<ClearCanvasObj>(world, "ClearCanvasObj"));
  buildPausePanel(addRoot<PauseCanvasObj>(world, "PauseCanvasObj"));
  buildHintDialog(addRoot<HintGetCanvasObj>(world, "HintGetCanvasObj"));
  // Nothing would remove a copy of this one.
  if (!world.find("AndroidReview")) buildReviewPrompt(addRoot<androidreview>(world, "AndroidReview"));
}

}  // namespace tenon
