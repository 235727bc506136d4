// The hint dialog, which offers a video for a hint when none is held.
#pragma once

#include "game/ads/video.h"

namespace tenon {

class HintGetCanvas : public Component {
 public:
  // "Batu" is the cross that closes it.
  void BatuButton() { object().setActive(false); }
  void GetButtonTouch() { video::in(world()).HintGetAds(); }
};

}  // namespace tenon
