// Sound as a page may make it: not before the player's first touch, and not while hidden.
#pragma once

#include "host/audio/openal_audio.h"
#include "host/web/browser.h"

namespace tenon {

class PageAudio : public OpenAlAudio {
 public:
  PageAudio() { rest(); }

  // A browser lets sound start only while it handles a touch. That includes starting again after a phone call, when
  // the browser has stopped it and OpenAL does not know: hence the rest.
  void touched() {
    wasTouched_ = true;
    if (!browser::audioRuns()) rest();
    resume();
  }

  void setHidden(bool hidden) { wasTouched_ && !hidden ? resume() : rest(); }

 private:
  bool wasTouched_ = false;
};

}  // namespace tenon
