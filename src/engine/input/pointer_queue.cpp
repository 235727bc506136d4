/*
 * Queues pointer events between frames and folds into each frame as many as one position can
 * describe.
 */
#include "engine/input/pointer_queue.h"

#include <utility>

namespace tenon {

void PointerQueue::press(Vec2 position) {
  move(position);
  if (!std::exchange(down_, true)) events_.push_back({Kind::kPress, position});
}

void PointerQueue::move(Vec2 position) {
  if (std::exchange(latest_, position) != position) events_.push_back({Kind::kMove, position});
}

void PointerQueue::end(Kind kind) {
  if (std::exchange(down_, false)) events_.push_back({kind, latest_});
}

Pointer PointerQueue::nextFrame() {
  Pointer frame{.position = dealt_};
  auto event = events_.begin();
  // A press at A, a move to B and a release there take three frames: pressed at A, moved to B,
  // released at B. A press and release on one spot share a single frame.
  for (; event != events_.end() && !frame.released; ++event) {
    if (event->kind == Kind::kMove) {
      if (frame.pressed) break;
      frame.position = event->position;
    } else if (event->kind == Kind::kPress) {
      frame.pressed = true;
    } else {
      // A drag sees its last move before it ends.
      if (!frame.pressed && frame.position != dealt_) break;
      frame.released = true;
      frame.cancelled = event->kind == Kind::kCancel;
    }
  }
  // Events that did not fit stay queued for the next frame.
  events_.erase(events_.begin(), event);
  dealt_ = frame.position;
  return frame;
}

}  // namespace tenon
