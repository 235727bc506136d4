// Shows its object as a cube, in the colours of a material of its own.
#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tenon {

inline constexpr std::string_view kColorProperty = "_Color";
inline constexpr std::string_view kEmissionProperty = "_EmissionColor";

class Material {
 public:
  constexpr Material(Color color, Color emission) : color_(color), emission_(emission) {}

  Color color(std::string_view property) const { return this->*field(property); }
  void setColor(std::string_view property, Color value) { this->*field(property) = value; }

 private:
  static Color Material::*field(std::string_view property) {
    if (property == kColorProperty) return &Material::color_;
    if (property == kEmissionProperty) return &Material::emission_;
    throw StepError("Missing material property " + inQuotes(property));
  }

  Color color_;
  Color emission_;
};

class BoxRenderer : public Component {
 public:
  BoxRenderer(float edge, Material material) : edge(edge), material(material) {}

  float edge;  // before the object's scale
  Material material;
};

}  // namespace tenon
