// The navigation buttons between the title, the level chooser and the stage grids.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tenon {

class button : public Component {
 public:
  void Top();
  void movetoLevelSelect();
  // Does nothing at all while the level is locked.
  void movetoLevel(int level);
  // Only sounds.
  void starbutton();

  // To the development scenes, without a sound.
  void movetoStage();
  void movetoMain();
  void movetoMain2();

 private:
  void goTo(std::string scene);
};

}  // namespace tenon
