// A coloured shape that fills its object's `Rect`. Outside a canvas it faces the camera from its place in the world,
// is measured in world units, and lies behind every box.
#pragma once

#include "engine/core/color.h"
#include "engine/draw/shape.h"
#include "engine/scene/component.h"

namespace tenon {

class Image : public Component {
 public:
  Image(Shape shape, Color color) : shape(shape), color(color) {}

  Shape shape;
  Color color;
  float cornerRadius = 0.f;
  float outline = 0.f;   // above 0, only a rim this wide shows
  float softness = 0.f;  // above 0, the edge fades over this width
};

}  // namespace tenon
