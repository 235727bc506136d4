// Grants the first hints, once for each save.
#pragma once

#include "engine/scene/component.h"
#include "game/common/keys.h"

namespace tenon {

inline constexpr int kFirstHints = 3;

class firstopen : public Component {
 public:
  void firstFrame() override {
    if (store().getInt(kOpenFirstKey) != 0) return;
    store().setInt(kHadHintKey, kFirstHints);
    store().setInt(kOpenFirstKey, 1);
  }
};

}  // namespace tenon
