// The root of a screen's flat objects. Below it, local positions are canvas units from the centre of the picture.
#pragma once

#include <limits>

#include "engine/scene/camera.h"

namespace tenon {

class Canvas : public Component {
 public:
  explicit Canvas(Vec2 designSize, int order = 0) : designSize(designSize), order(order) {}

  // The frame that it is laid out in, scaled to just fit the picture. What is left over on one axis is its slack.
  Vec2 designSize;
  float largestScale = std::numeric_limits<float>::max();  // logical pixels to the unit
  // Higher numbers lie on top.
  int order;

  // With a camera it stands in the scene, `planeDistance` in front of it; without one it lies over everything.
  Ref<Camera> renderCamera;
  float planeDistance = 0.f;

  // A press that begins on one of its buttons or shields reaches nothing else, not even the every-frame steps.
  bool takesPointer = false;
};

}  // namespace tenon
