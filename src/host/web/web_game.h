// The game on a page, with the browser's services.
#pragma once

#include "content/game.h"
#include "host/common/frame_pacer.h"
#include "host/web/browser_device.h"
#include "host/web/console.h"
#include "host/web/local_store.h"
#include "host/web/page_audio.h"
#include "host/web/webgl_surface.h"

namespace tenon {

class WebGame {
 public:
  explicit WebGame(Screen screen) : device_(screen) {}

  // Runs the frames that are due at this time, and draws if the picture has changed.
  void tick(double seconds);
  void resize(Screen screen);
  void setHidden(bool hidden);

  PointerQueue& input() { return game_.engine().input(); }
  PageAudio& audio() { return audio_; }

 private:
  WebGlSurface surface_;  // first: without it, nothing else should start
  LocalStore store_;
  PageAudio audio_;
  BrowserDevice device_;
  Console console_;
  Game game_{Host{store_, audio_, device_, console_, console_, {}}};
  FramePacer pacer_;
};

}  // namespace tenon
