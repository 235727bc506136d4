// Hides what a stage leaves behind on the way to a menu: the pause panel and the stage header.
#pragma once

#include "game/common/overlays.h"

namespace tenon {

class canvasoff : public Component {
 public:
  void firstFrame() override {
    pausePanel(world()).setActive(false);
    stageHeader(world()).setActive(false);
  }
};

}  // namespace tenon
