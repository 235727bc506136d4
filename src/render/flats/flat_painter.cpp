/*
 * Turns the visible flats into quads in device pixels and draws them together, in the order of the
 * list. Each quad starts with what its whole flat has in common, and the overloads of add complete
 * their own copy of it. A text is cut into lines and these into letters, which end in addSprite as
 * icons do. Asking for a sprite may still change the atlas, so drawing waits until the quads are
 * complete.
 */
#include "render/flats/flat_painter.h"

#include <algorithm>
#include <cmath>

#include "render/shaders/shaders.h"

namespace tenon {
namespace {

constexpr float kLineSpacing = 1.3f;  // ems

// How much of a line lies left of its position.
float shareOnTheLeft(Align align) {
  if (align == Align::kLeft) return 0.f;
  return align == Align::kCentre ? 0.5f : 1.f;
}

}  // namespace

FlatPainter::FlatPainter() : batch_(flatVertexShader(), flatFragmentShader(), squareMesh(), sizeof(Quad)) {}

int FlatPainter::paint(const View& view, std::span<const FlatDraw> flats) {
  quads_.clear();
  for (const FlatDraw& flat : flats) {
    if (flat.color.a <= 0.f || flat.clip.empty()) continue;
    const Quad quad{.centre = flat.position * view.scale,
                    .axis = {std::cos(flat.angle), std::sin(flat.angle)},
                    .clipDepth = flat.depth > 0.f ? view.clipDepth(flat.depth) : 0.f,
                    .clip = view.toPixels(flat.clip),
                    .color = flat.color};
    std::visit([&](const auto& figure) { add(quad, figure, view.scale.y); }, flat.figure);
  }
  atlas_.bind();
  return batch_.draw<Quad>(view, quads_);
}

void FlatPainter::add(Quad quad, const ShapeDraw& shape, float scale) {
  const float side = std::min(shape.size.x, shape.size.y) * scale;
  if (side <= 0.f) return;
  quad.outline = shape.outline * scale;
  quad.softness = shape.softness * scale;
  if (shape.shape == Shape::kRectangle) {
    quad.halfSize = shape.size * scale / 2.f;
    // With more than half the shorter side as radius, the corners would overlap.
    quad.cornerRadius = std::min(shape.cornerRadius * scale, side / 2.f);
    quads_.push_back(quad);
  } else {
    addSprite(quad, atlas_.icon(shape.shape), Vec2(0.f), side);
  }
}

void FlatPainter::add(Quad quad, const TextDraw& text, float scale) {
  const float em = text.size * scale;
  if (em <= 0.f) return;
  const auto breaks = static_cast<float>(std::count(text.text.begin(), text.text.end(), '\n'));
  // Centres the block between the top of the first capitals and the last baseline: with one break
  // and capitals 0.7 em high, the baselines are at 0.3 and -1 em, so the text reaches from 1 to
  // -1.
  float baseline = (breaks * kLineSpacing - atlas_.font(text.weight).capitalHeight()) * em / 2.f;

  TextDraw line = text;
  for (std::size_t start = 0; start < text.text.size(); start += line.text.size() + 1) {
    // For the last line find gives npos, and substr stops at the end of the text.
    line.text = text.text.substr(start, text.text.find('\n', start) - start);
    // Letters are sharpest when they stand on the border between two rows of pixels.
    addLine(quad, line, em, std::round(quad.centre.y + baseline) - quad.centre.y);
    baseline -= kLineSpacing * em;
  }
}

void FlatPainter::addLine(const Quad& quad, const TextDraw& line, float em, float baseline) {
  const Font& font = atlas_.font(line.weight);
  Vec2 pen(-font.width(line.text) * em * shareOnTheLeft(line.align), baseline);
  for (std::size_t i = 0; i < line.text.size(); ++i) {
    addSprite(quad, atlas_.letter(line.weight, line.text[i]), pen, em);
    pen.x += font.advance(line.text, i) * em;
  }
}

void FlatPainter::addSprite(Quad quad, const Sprite& sprite, Vec2 offset, float size) {
  // A space gets no quad, but addLine still moves the pen past it.
  if (sprite.bounds.empty()) return;
  offset += sprite.bounds.centre() * size;
  // The offset follows the turned axes: at a quarter turn the axis is (0, 1), so (3, 0) moves the
  // centre by (0, 3).
  quad.centre += offset.x * quad.axis + offset.y * Vec2(-quad.axis.y, quad.axis.x);
  quad.halfSize = sprite.bounds.size() * size / 2.f;
  quad.fieldRange = sprite.range * size;
  // A wider fade would be cut off where the field ends.
  quad.softness = std::min(quad.softness, quad.fieldRange);
  quad.atlasPlace = sprite.place;
  quads_.push_back(quad);
}

}  // namespace tenon
