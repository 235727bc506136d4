// Follows one press across the canvases: it ends as a click, as a scroll or as nothing.
#pragma once

#include "engine/ui/hit_test.h"

namespace tenon {

class Gesture {
 public:
  explicit Gesture(World& world) : world_(world) {}

  // At the start of a frame. Gives the pointer as the components are to see it.
  Pointer follow(const Pointer& pointer);
  // After the components' steps: runs the handler of the button that this frame's release clicked.
  void click();

 private:
  void begin(Vec2 position);
  void scroll(Vec2 position);
  void end(const Pointer& pointer);
  void dropButton();

  World& world_;
  Hit hit_;
  Ref<Button> clicked_;
  Vec2 start_{0.f};
  Vec2 last_{0.f};
  bool scrolling_ = false;
};

}  // namespace tenon
