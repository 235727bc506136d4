/*
 * Sorts SDL events by kind, turns their positions into the game's logical units and feeds one
 * pointer queue. The holder is the mouse or finger that has the pointer: a press sets it, moves
 * and releases from another source are dropped, and a release or cancel clears it. Losing the
 * focus or the window cancels the press, since its release may never arrive.
 */
#include "host/desktop/pointer_events.h"

namespace tenon {

void PointerEvents::take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return take(event.button);
    case SDL_MOUSEMOTION:
      return take(event.motion);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return take(event.tfinger);
    case SDL_WINDOWEVENT:
      return take(event.window);
    default:
      return;
  }
}

void PointerEvents::take(const SDL_MouseButtonEvent& event) {
  // A touch is taken from its finger event, so its echo as a mouse click must not count as a
  // second press.
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = positionOfMouse(event.x, event.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) press(kMouse, position);
  if (event.type == SDL_MOUSEBUTTONUP) release(kMouse, position);
}

void PointerEvents::take(const SDL_MouseMotionEvent& event) {
  if (event.which != SDL_TOUCH_MOUSEID) move(kMouse, positionOfMouse(event.x, event.y));
}

void PointerEvents::take(const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  const Source finger{event.touchId, event.fingerId};
  const Vec2 position = positionAt({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) press(finger, position);
  if (event.type == SDL_FINGERMOTION) move(finger, position);
  if (event.type == SDL_FINGERUP) release(finger, position);
}

void PointerEvents::take(const SDL_WindowEvent& event) {
  const bool playerIsGone = event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_HIDDEN ||
                            event.event == SDL_WINDOWEVENT_MINIMIZED;
  if (playerIsGone) cancel();
}

void PointerEvents::press(Source source, Vec2 position) {
  // SDL has no event for a touch that the system cancels. It shows when the same finger comes down again.
  if (holder_ == source) cancel();
  // A second finger is ignored here, and so are its later moves and its release, since it never
  // becomes the holder.
  if (holder_) return;
  holder_ = source;
  queue_.press(position);
}

void PointerEvents::move(Source source, Vec2 position) {
  if (holder_ == source) queue_.move(position);
}

void PointerEvents::release(Source source, Vec2 position) {
  if (holder_ != source) return;
  holder_.reset();
  // The release may come at a place that no move has reported, so the pointer goes there first.
  queue_.move(position);
  queue_.release();
}

void PointerEvents::cancel() {
  holder_.reset();
  queue_.cancel();
}

// The mouse is reported in window units, but fingers already as shares of the window, so the mouse
// is brought to a share too.
Vec2 PointerEvents::positionOfMouse(int x, int y) const { return positionAt(Vec2(x, y) / Vec2(window_.units)); }

// SDL counts y from the top and the game from the bottom. In a window of 400 by 800 logical units,
// the share (0.25, 0.25) becomes (100, 600).
Vec2 PointerEvents::positionAt(Vec2 share) const { return Vec2(share.x, 1.f - share.y) * Vec2(window_.logical); }

}  // namespace tenon
