// The real renderer with a context of its own, which needs no display and opens no window.
#pragma once

#include <memory>

#include "engine/draw/draw_list.h"
#include "host/offscreen/picture.h"

namespace tenon {

class OffscreenRenderer {
 public:
  // Throws std::runtime_error if the machine has no OpenGL ES 3.0.
  OffscreenRenderer();
  ~OffscreenRenderer();

  // Throws std::runtime_error if no picture can have that resolution.
  Picture render(const DrawList& list, glm::ivec2 resolution);

  // How many draw calls the last picture took.
  [[nodiscard]] int drawCalls() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace tenon
