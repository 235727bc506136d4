// A label, aligned within its object's `Rect`.
#pragma once

#include <string>

#include "engine/draw/draw_list.h"
#include "engine/scene/component.h"

namespace tenon {

class Text : public Component {
 public:
  Text(std::string text, float size, Color color) : text(std::move(text)), size(size), color(color) {}

  std::string text;
  float size;
  Color color;
  Align align = Align::kCentre;
  Weight weight = Weight::kBold;
};

}  // namespace tenon
