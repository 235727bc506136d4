// The buttons of the pause panel. Pausing shows the panel and does nothing more.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace tenon {

class PauseCanvas : public Component {
 public:
  Ref<Object> PauseCanvas1;  // the panel

  void onpause();
  void Resume();
  void Level();
  void Top();

  void firstFrame() override;

 private:
  void leaveFor(std::string scene);
};

}  // namespace tenon
