// One texture for the fields of all letters and icons. Each is made when first needed, which keeps the start quick.
#pragma once

#include <stb_rect_pack.h>

#include <array>
#include <map>
#include <utility>

#include "render/flats/font.h"
#include "render/gl/gl_object.h"

namespace tenon {

// A field in the atlas.
struct Sprite {
  Area bounds;        // as the field's; empty for a space
  Area place;         // in the texture, from 0 to 1
  float range = 0.f;  // the distance between the darkest and the brightest sample, in the units of `bounds`
};

class Atlas {
 public:
  Atlas();

  void bind() const;

  [[nodiscard]] const Font& font(Weight weight) const { return weight == Weight::kBold ? bold_ : medium_; }
  const Sprite& letter(Weight weight, char character);
  const Sprite& icon(Shape shape);

 private:
  static constexpr int kSide = 1280;

  Sprite add(const Field& field);

  GlObject texture_{glGenTextures, glDeleteTextures};
  stbrp_context packer_{};
  std::array<stbrp_node, kSide> packerNodes_{};
  Font medium_{Weight::kMedium};
  Font bold_{Weight::kBold};
  std::map<std::pair<Weight, char>, Sprite> letters_;
  std::map<Shape, Sprite> icons_;
};

}  // namespace tenon
