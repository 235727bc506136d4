// What a cell can look like: plain glass, or glass in a panel's colour.
#pragma once

#include "engine/draw/box_renderer.h"
#include "engine/scene/object.h"

namespace tenon {

struct Look {
  Color albedocolor;
  Color emissioncolor;

  void paint(const Object& cell) const {
    Material& material = cell.get<BoxRenderer>().material;
    material.setColor(kColorProperty, albedocolor);
    material.setColor(kEmissionProperty, emissioncolor);
  }
};

inline constexpr Look kNormalLook{rgb(255, 255, 255, 43), rgb(147, 147, 147)};

// The look of a preview or a hint. A panel's reference block carries its colour.
inline Look highlightOf(const Object& num1) {
  return {rgb(255, 255, 255, 120), num1.get<BoxRenderer>().material.color(kEmissionProperty)};
}

}  // namespace tenon
