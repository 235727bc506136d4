// The tall-screen layouts of the clear screen and the title, each decided once as it is first shown.
#pragma once

#include "engine/scene/object.h"

namespace tenon {

class ResizeClearcanvas : public Component {
 public:
  Ref<Object> clearleveltext;  // the stage label
  Ref<Object> clearhint;       // the hint counter

  void firstFrame() override;
};

class TopSize : public Component {
 public:
  void firstFrame() override;
};

}  // namespace tenon
