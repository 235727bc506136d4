// The two buttons of the stage header.
#pragma once

#include "game/board/main.h"
#include "game/common/overlays.h"
#include "game/sound/sound_manager.h"

namespace tenon {

class headerbutton : public Component {
 public:
  void onpause() {
    pausePanel(world()).setActive(true);
    play(world(), Effect::kTap);
  }

  void hinttouch() {
    Main::in(world()).hinttouch();
    play(world(), Effect::kTap);
  }
};

}  // namespace tenon
