// All that the page's script (site/page.js) can do with the game. Positions are logical pixels from the bottom left.
#include <emscripten/emscripten.h>

#include <exception>
#include <memory>

#include "host/web/web_game.h"

namespace {

std::unique_ptr<tenon::WebGame> game;

}  // namespace

extern "C" {

// Tells whether the browser can show the game. If not, nothing else here may be called.
EMSCRIPTEN_KEEPALIVE bool start(int width, int height, int pixelWidth, int pixelHeight) {
  try {
    game = std::make_unique<tenon::WebGame>(tenon::Screen{{width, height}, {pixelWidth, pixelHeight}});
  } catch (const std::exception& failure) {
    emscripten_console_warn(failure.what());
  }
  return game != nullptr;
}

EMSCRIPTEN_KEEPALIVE void resize(int width, int height, int pixelWidth, int pixelHeight) {
  game->resize({{width, height}, {pixelWidth, pixelHeight}});
}

EMSCRIPTEN_KEEPALIVE void tick(double seconds) { game->tick(seconds); }
EMSCRIPTEN_KEEPALIVE void setHidden(bool hidden) { game->setHidden(hidden); }
EMSCRIPTEN_KEEPALIVE void allowSound() { game->audio().touched(); }

EMSCRIPTEN_KEEPALIVE void press(float x, float y) { game->input().press({x, y}); }
EMSCRIPTEN_KEEPALIVE void move(float x, float y) { game->input().move({x, y}); }
EMSCRIPTEN_KEEPALIVE void release() { game->input().release(); }
EMSCRIPTEN_KEEPALIVE void cancel() { game->input().cancel(); }
}
