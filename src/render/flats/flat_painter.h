// Draws a list of rectangles, icons and texts in one call.
#pragma once

#include <span>
#include <vector>

#include "render/flats/atlas.h"
#include "render/gl/batch.h"

namespace tenon {

class FlatPainter {
 public:
  FlatPainter();

  [[nodiscard]] int paint(const View& view, std::span<const FlatDraw> flats);

 private:
  // What flat.vert gets; lengths are in device pixels.
  struct Quad {
    Vec2 centre{0.f};
    Vec2 axis{1.f, 0.f};
    Vec2 halfSize{0.f};
    float cornerRadius = 0.f;
    float clipDepth = 0.f;
    float outline = 0.f;
    float softness = 0.f;
    float fieldRange = 0.f;  // 0 for a rectangle
    float unused = 0.f;
    Area atlasPlace;
    Area clip;
    Color color;
  };

  // Each takes a quad that already has the flat's position, turn, clip and colour.
  void add(Quad quad, const ShapeDraw& shape, float scale);
  void add(Quad quad, const TextDraw& text, float scale);
  void addLine(const Quad& quad, const TextDraw& line, float em, float baseline);
  void addSprite(Quad quad, const Sprite& sprite, Vec2 offset, float size);

  Batch batch_;
  Atlas atlas_;
  std::vector<Quad> quads_;
};

}  // namespace tenon
