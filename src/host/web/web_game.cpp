/*
 * Turns the page's ticks into game frames and draws once after them, however many were due.
 */
#include "host/web/web_game.h"

namespace tenon {

void WebGame::tick(double seconds) {
  const int frames = pacer_.framesDue(seconds);
  for (int frame = 0; frame < frames; ++frame) game_.engine().runFrame();
  // A forgotten picture is drawn again even when no frame is due.
  if (frames > 0 || !surface_.hasPicture()) surface_.draw(game_.engine().picture());
}

void WebGame::resize(Screen screen) {
  device_.setScreen(screen);
  surface_.forgetPicture();
}

void WebGame::setHidden(bool hidden) {
  audio_.setHidden(hidden);
  pacer_.reset();
  surface_.forgetPicture();
}

}  // namespace tenon
