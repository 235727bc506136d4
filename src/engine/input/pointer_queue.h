// Takes pointer events from a host as they come, and deals them out to frames in order.
#pragma once

#include <vector>

#include "engine/input/pointer.h"

namespace tenon {

class PointerQueue {
 public:
  // While the pointer is down, a further press only moves it.
  void press(Vec2 position);
  void move(Vec2 position);
  // These do nothing unless the pointer is down.
  void release() { end(Kind::kRelease); }
  void cancel() { end(Kind::kCancel); }

  // A frame knows only one position, so it stops short of any event that would hide where a press or a release
  // happened. A second press never shares a frame with the first.
  Pointer nextFrame();

 private:
  enum class Kind { kPress, kMove, kRelease, kCancel };
  struct Event {
    Kind kind;
    Vec2 position;
  };

  void end(Kind kind);

  std::vector<Event> events_;
  Vec2 latest_{0.f};  // after the last event taken in
  Vec2 dealt_{0.f};   // after the last event dealt out
  bool down_ = false;
};

}  // namespace tenon
