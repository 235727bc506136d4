#include "host/desktop/desktop_game.h"

#include <algorithm>
#include <thread>

#include "engine/core/time.h"
#include "host/desktop/system.h"

namespace tenon {
namespace {

constexpr auto kTick = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;

}  // namespace

DesktopGame::DesktopGame(const LaunchOptions& options)
    : window_(options.screen),
      saveFolder_(options.save.value_or(userDataFolder())),
      device_(options, window_.size(), log_) {
  if (!audio_.hasDevice()) log_.message("There is no audio device, so the game runs silently.");
  if (options.scene) game_.engine().open(*options.scene);
}

void DesktopGame::run() {
  for (takeEvents(); !closed_; takeEvents()) {
    if (window_.visible()) {
      tick();
      sleepUntilNextTick();
    } else {
      restWhileHidden();
    }
  }
}

void DesktopGame::takeEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) window_.measure();
    pointer_.take(event);
  }
}

void DesktopGame::tick() {
  const int frames = pacer_.framesDue(std::chrono::duration<double>(Clock::now().time_since_epoch()).count());
  if (frames == 0) return;
  for (int frame = 0; frame < frames; ++frame) game_.engine().runFrame();
  renderer_.draw(game_.engine().picture(), window_.size().pixels);
  window_.present();
}

// A display of sixty ticks a second has already used up the time; a faster one, or one that does not wait, has not.
void DesktopGame::sleepUntilNextTick() {
  nextTick_ = std::max(nextTick_ + kTick, Clock::now());
  std::this_thread::sleep_until(nextTick_);
}

void DesktopGame::restWhileHidden() {
  audio_.rest();
  while (!closed_ && !window_.visible()) {
    SDL_WaitEvent(nullptr);
    takeEvents();
  }
  audio_.resume();
  pacer_.reset();
}

}  // namespace tenon
