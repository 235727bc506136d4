/*
 * Turns button presses into scene loads; the player's navigation goes through goTo, which adds the
 * tap sound.
 */
#include "game/progress/button.h"

#include "game/progress/level_gate.h"
#include "game/sound/sound_manager.h"

namespace tenon {

void button::Top() { goTo(kTitleScene); }

void button::movetoLevelSelect() { goTo(kChooserScene); }

void button::movetoLevel(int level) {
  // The gate looks at the last stage of the level before: level 3 needs stage 120 cleared.
  if (isLevelOpen(store(), level)) goTo(kLevelScene(level));
}

void button::starbutton() { play(world(), Effect::kTap); }

void button::movetoStage() { world().loadScene("Stage"); }

void button::movetoMain() { world().loadScene("Main6"); }

void button::movetoMain2() { world().loadScene("Main3"); }

void button::goTo(std::string scene) {
  world().loadScene(std::move(scene));
  play(world(), Effect::kTap);
}

}  // namespace tenon
