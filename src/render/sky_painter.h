// Fills the whole screen with the sky's gradient, darker in the margins.
#pragma once

#include "render/gl/batch.h"

namespace tenon {

class SkyPainter {
 public:
  SkyPainter();

  // Returns the number of draw calls made, as every painter does.
  [[nodiscard]] int paint(const View& view, const DrawList& list) const;

 private:
  Batch batch_;
};

}  // namespace tenon
