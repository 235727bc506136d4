#include "host/web/web_game.h"

#include <utility>

namespace tenon {

void WebGame::tick(double seconds) {
  const int frames = pacer_.framesDue(seconds);
  for (int frame = 0; frame < frames; ++frame) game_.engine().runFrame();
  if (std::exchange(canvasIsBlank_, false) || frames > 0) surface_.draw(game_.engine().picture());
}

void WebGame::resize(Screen screen) {
  device_.setScreen(screen);
  canvasIsBlank_ = true;
}

void WebGame::setHidden(bool hidden) {
  audio_.setHidden(hidden);
  pacer_.reset();
}

}  // namespace tenon
