// Turns SDL's mouse and touch events into the game's one pointer. Whatever presses first, the left button or a finger,
// holds the pointer until it lets go.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/pointer_queue.h"
#include "host/desktop/window.h"

namespace tenon {

class PointerEvents {
 public:
  PointerEvents(PointerQueue& queue, const WindowSize& window) : queue_(queue), window_(window) {}

  void take(const SDL_Event& event);

 private:
  struct Source {
    SDL_TouchID device;
    SDL_FingerID finger;

    bool operator==(const Source&) const = default;
  };
  // SDL also reports each as the other. Those echoes come from this device, and from SDL_TOUCH_MOUSEID.
  static constexpr Source kMouse{SDL_MOUSE_TOUCHID, 0};

  void take(const SDL_MouseButtonEvent& event);
  void take(const SDL_MouseMotionEvent& event);
  void take(const SDL_TouchFingerEvent& event);
  void take(const SDL_WindowEvent& event);

  void press(Source source, Vec2 position);
  void move(Source source, Vec2 position);
  void release(Source source, Vec2 position);
  void cancel();

  Vec2 positionOfMouse(int x, int y) const;
  // `share` runs from 0 to 1, from the top left.
  Vec2 positionAt(Vec2 share) const;

  PointerQueue& queue_;
  const WindowSize& window_;
  std::optional<Source> holder_;
};

}  // namespace tenon
