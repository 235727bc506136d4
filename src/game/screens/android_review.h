// The review prompt, which asks for a rating in the Android store.
#pragma once

#include "game/common/overlays.h"
#include "game/common/settings.h"

namespace tenon {

class androidreview : public Component {
 public:
  void Review() {
    device().openUrl(kAndroidStoreUrl);
    ReviewNo();
  }
  void ReviewNo() { reviewPrompt(world()).setActive(false); }

  // Unlike the canvas roots it does not look for an earlier copy, so the scene must bring it only once.
  void firstFrame() override { world().keep(object()); }
};

}  // namespace tenon
