#include "render/boxes/glass_painter.h"

#include <algorithm>

#include "render/shaders/shaders.h"

namespace tenon {
namespace {

struct LineStyle {
  float alpha;
  float width;
};

// By how many of the two sides that meet in the line lie on the surface: inside the body, on a face, on a corner.
constexpr std::array<LineStyle, 3> kFrontLines{{{0.f, 0.f}, {0.72f, 1.f}, {1.5f, 1.5f}}};
constexpr std::array<LineStyle, 3> kBackLines{{{0.13f, 0.8f}, {0.27f, 0.8f}, {0.9f, 1.f}}};

constexpr float kLineAlphaPerBoxAlpha = 3.6f;
constexpr float kLineWhiteness = 0.35f;
// A line of width 1 is this share of its box's side, within limits in logical pixels.
constexpr float kLineWidthPerSide = 0.026f;
constexpr float kThinnestLine = 0.8f;
constexpr float kThickestLine = 1.2f;

constexpr float kBackPaneShare = 0.55f;
constexpr float kDepthFade = 0.7f;
// Clear glass shows its form, by light and by fading with depth. Dense glass shows its colour, wherever it stands.
constexpr float kClearAlpha = 0.2f;
constexpr float kDenseAlpha = 0.45f;

// How a pane's alpha and brightness go from full shade to full light.
struct PaneStyle {
  Vec2 alphaPerBoxAlpha;
  Vec2 brightness;
};

constexpr PaneStyle kClearPane{{0.15f, 1.7f}, {0.9f, 1.2f}};
constexpr PaneStyle kDensePane{{1.15f, 1.4f}, {0.85f, 1.12f}};
constexpr float kFullShade = -0.35f;  // the cosine of the light's angle
constexpr float kFullLight = 1.15f;
constexpr float kPaneDeepening = 0.3f;
constexpr float kDensestPane = 0.8f;
// A clear pane gives way to a solid box that stands just behind it, whose colour it would only wash out.
constexpr float kClearRecessPerSide = 0.14f;

Vec4 paneColor(const Box& box, float density, Vec3 normal) {
  const float light = glm::smoothstep(kFullShade, kFullLight, glm::dot(normal, kToLight));
  const auto lit = [&](Vec2 clear, Vec2 dense) {
    const Vec2 range = glm::mix(clear, dense, density);
    return glm::mix(range[0], range[1], light);
  };
  // Its colour is deepened, because the sky behind it greys it again.
  const Vec3 deepPaint = box.paint * glm::mix(Vec3(1.f), box.paint, kPaneDeepening);
  return {deepPaint * lit(kClearPane.brightness, kDensePane.brightness),
          std::min(box.alpha * lit(kClearPane.alphaPerBoxAlpha, kDensePane.alphaPerBoxAlpha), kDensestPane)};
}

// A side is inside the body when the box beyond it looks the same, or is denser and so draws that wall itself.
bool continuesInto(const Box& box, const Bodies::Member* beyond) {
  if (!beyond) return false;
  return beyond->box->alpha > box.alpha || (beyond->box->alpha == box.alpha && beyond->box->paint == box.paint);
}

}  // namespace

// One box as the eye sees it.
struct GlassPainter::Cell {
  struct Side {
    Vec3 offset;
    bool front;
    bool onSurface;
  };

  Cell(const Bodies::Member& member, const View& view)
      : box(*member.box), body(member.body), density(glm::smoothstep(kClearAlpha, kDenseAlpha, box.alpha)) {
    for (int i = 0; i < kSides; ++i) {
      const Vec3 offset = towardsSide(box, i);
      sides[i] = {offset, glm::dot(offset, view.eye - box.centre - offset) > 0.f,
                  !continuesInto(box, member.neighbours[i])};
    }
    const float sideInPixels = 2.f * glm::length(box.halfAxes[0]) / (box.distance * view.pixelAngle);
    lineWidth =
        glm::clamp(sideInPixels * kLineWidthPerSide, kThinnestLine * view.scale.y, kThickestLine * view.scale.y);
  }

  [[nodiscard]] float fade() const { return kDepthFade * (1.f - density); }

  const Box& box;
  Sphere body;
  float density;
  float lineWidth = 0.f;
  std::array<Side, kSides> sides{};
};

GlassPainter::GlassPainter() : batch_(glassVertexShader(), glassFragmentShader(), squareMesh(), sizeof(Piece)) {}

int GlassPainter::paint(const View& view, std::span<const Box> boxes) {
  pieces_.clear();
  for (const Bodies::Member& member : bodies_.find(boxes)) {
    const Cell cell(member, view);
    for (const bool front : {false, true}) {
      addPanes(cell, front);
      addLines(cell, front);
    }
  }
  return batch_.draw<Piece>(view, pieces_);
}

void GlassPainter::addPanes(const Cell& cell, bool front) {
  for (int i = 0; i < kSides; ++i) {
    const Cell::Side& side = cell.sides[i];
    if (!side.onSurface || side.front != front) continue;

    // From behind, it is a pane's inner face that shows.
    const Vec4 color = paneColor(cell.box, cell.density, glm::normalize(front ? side.offset : -side.offset));
    const int axis = i / 2;
    pieces_.push_back({.centre = cell.box.centre + side.offset,
                       .halfLength = cell.box.halfAxes[(axis + 1) % 3],
                       .fade = cell.fade(),
                       .halfBreadth = cell.box.halfAxes[(axis + 2) % 3],
                       .recess = kClearRecessPerSide * 2.f * glm::length(side.offset) * (1.f - cell.density),
                       .body = cell.body,
                       .color = {Vec3(color), front ? color.a : color.a * kBackPaneShare}});
  }
}

void GlassPainter::addLines(const Cell& cell, bool front) {
  for (int i = 0; i < kSides; ++i) {
    for (int j = (i / 2 + 1) * 2; j < kSides; ++j) {
      const Cell::Side& a = cell.sides[i];
      const Cell::Side& b = cell.sides[j];
      // Of the boxes that share a line, the nearest draws it.
      const bool leftToNeighbour = (a.front && !a.onSurface) || (b.front && !b.onSurface);
      if (leftToNeighbour || (a.front || b.front) != front) continue;

      const LineStyle style = (front ? kFrontLines : kBackLines)[int{a.onSurface} + int{b.onSurface}];
      const float alpha = std::min(cell.box.alpha * kLineAlphaPerBoxAlpha * style.alpha, 1.f);
      pieces_.push_back({.centre = cell.box.centre + a.offset + b.offset,
                         .width = cell.lineWidth * style.width,
                         .halfLength = cell.box.halfAxes[3 - i / 2 - j / 2],
                         .fade = cell.fade(),
                         .body = cell.body,
                         .color = {glm::mix(cell.box.paint, Vec3(1.f), front ? kLineWhiteness : 0.f), alpha}});
    }
  }
}

}  // namespace tenon
