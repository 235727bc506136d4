/*
 * Drives the game one frame at a time on in-memory services, with each pointer call changing the
 * input and then running a frame.
 */
#include "host/headless/headless_game.h"

namespace tenon {

HeadlessGame::HeadlessGame(Store* store, DeviceSettings settings)
    : device_(std::move(settings), events_),
      game_({.store = store ? *store : ownStore_,
             .audio = audio_,
             .device = device_,
             .log = events_,
             .analytics = events_,
             .adHooks = {.observe = [this](std::string_view what) { events_.record(Event::Kind::kAd, what); }}}) {}

void HeadlessGame::down(Vec2 position) {
  engine().input().press(position);
  step();
}

void HeadlessGame::move(Vec2 position) {
  engine().input().move(position);
  step();
}

void HeadlessGame::up() {
  engine().input().release();
  step();
}

void HeadlessGame::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // The clock moves first, so a clip that ends at this frame has already stopped when the engine
    // runs it.
    audio_.advance();
    engine().runFrame();
  }
}

bool HeadlessGame::load(const std::string& scene) {
  if (!world().hasScene(scene)) return false;
  // Opening a scene runs a frame too, so the audio clock has to keep pace.
  audio_.advance();
  return engine().open(scene);
}

}  // namespace tenon
