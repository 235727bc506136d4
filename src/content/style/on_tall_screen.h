// Adapts scene content to a tall screen, in the same frame in which the layout components decide.
#pragma once

#include <functional>

#include "engine/ui/canvas.h"
#include "game/common/tall_screen.h"

namespace tenon {

class OnTallScreen : public Component {
 public:
  explicit OnTallScreen(std::function<void()> adapt) : adapt_(std::move(adapt)) {}

  void firstFrame() override {
    if (isTall(device().screenSize())) adapt_();
  }

 private:
  std::function<void()> adapt_;
};

// The tall layouts put a header at the top edge of a frame of this size.
inline void useFrameOnTallScreen(Canvas& canvas, Vec2 frame) {
  canvas.object().add<OnTallScreen>([&canvas, frame] { canvas.designSize = frame; });
}

}  // namespace tenon
