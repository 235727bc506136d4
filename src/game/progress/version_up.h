// The save migration: what an old save knew as stages 5 to 7 are stages 117 to 119.
#pragma once

#include "engine/scene/component.h"

namespace tenon {

class versionup : public Component {
 public:
  void firstFrame() override;
};

}  // namespace tenon
