/*
 * Runs the desktop loop: each round takes the waiting events, then either ticks and sleeps or,
 * while the window is hidden, rests until it is seen again. A tick runs as many frames as the
 * pacer finds due and draws only a picture that differs from the last. Events that may spoil the
 * screen make it forget that picture, so it is drawn again even if unchanged.
 */
#include "host/desktop/desktop_game.h"

#include <algorithm>
#include <thread>

#include "engine/core/time.h"
#include "host/desktop/system.h"

namespace tenon {
namespace {

constexpr auto kTick = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;

bool mayLosePicture(const SDL_WindowEvent& event) {
  return event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         event.event == SDL_WINDOWEVENT_SHOWN || event.event == SDL_WINDOWEVENT_RESTORED;
}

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
    if (event.type == SDL_WINDOWEVENT) {
      window_.measure();
      if (mayLosePicture(event.window)) lastPicture_.forget();
    }
    pointer_.take(event);
  }
}

void DesktopGame::tick() {
  const int frames = pacer_.framesDue(std::chrono::duration<double>(Clock::now().time_since_epoch()).count());
  if (frames == 0) return;
  for (int frame = 0; frame < frames; ++frame) game_.engine().runFrame();
  // When several frames were due, only the picture after the last of them is shown.
  const DrawList& picture = game_.engine().picture();
  if (!lastPicture_.changeTo(picture)) return;
  renderer_.draw(picture, window_.size().pixels);
  window_.present();
}

// Showing a picture on a display of sixty ticks a second uses up the time. A faster display, one that does not wait,
// or a tick without a new picture does not.
void DesktopGame::sleepUntilNextTick() {
  // With slots 16.7 ms apart and the last at 100, a tick done at 110 sleeps until 116.7. One done
  // at 130 goes straight on, and the next slot counts from 130, so lost time causes no burst of
  // ticks.
  nextTick_ = std::max(nextTick_ + kTick, Clock::now());
  std::this_thread::sleep_until(nextTick_);
}

void DesktopGame::restWhileHidden() {
  audio_.rest();
  while (!closed_ && !window_.visible()) {
    // With null, SDL leaves the event in the queue for takeEvents to handle.
    SDL_WaitEvent(nullptr);
    takeEvents();
  }
  audio_.resume();
  // Otherwise a rest shorter than the pacer's pause limit would count as frames owed.
  pacer_.reset();
}

}  // namespace tenon
