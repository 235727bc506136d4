/*
 * Finds the pause panel once and shows or hides it through that reference, while both exits share
 * one path that brings back the banner and loads a menu scene.
 */
#include "game/screens/pause_canvas.h"

#include "game/ads/ad_manager.h"
#include "game/common/overlays.h"
#include "game/common/stage_numbers.h"
#include "game/sound/sound_manager.h"

namespace tenon {

// onpause and Resume use this reference unchecked, so it must be set before either runs.
void PauseCanvas::firstFrame() { PauseCanvas1 = pausePanel(world()); }

void PauseCanvas::onpause() {
  play(world(), Effect::kTap);
  PauseCanvas1->setActive(true);
}

void PauseCanvas::Resume() {
  play(world(), Effect::kTap);
  PauseCanvas1->setActive(false);
}

void PauseCanvas::Level() { leaveFor(kChooserScene); }

void PauseCanvas::Top() { leaveFor(kTitleScene); }

void PauseCanvas::leaveFor(std::string scene) {
  Admanager::in(world()).showbannersyoki();
  world().loadScene(std::move(scene));
  play(world(), Effect::kTap);
}

}  // namespace tenon
