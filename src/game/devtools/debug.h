// The unlock-all tool: as its scene starts, it overwrites the progress with a game that is cleared to the end.
#pragma once

#include "engine/scene/component.h"
#include "game/common/keys.h"

namespace tenon::devtools {

class debug : public Component {
 public:
  static constexpr int kHints = 3;

  void firstFrame() override {
    store().setInt(kHadHintKey, kHints);
    for (int stage = 1; stage <= kStageCount; ++stage) store().setInt(kStageClearKey(stage), 1);
    store().setInt(kClearPointKey, kStageCount);
  }
};

}  // namespace tenon::devtools
