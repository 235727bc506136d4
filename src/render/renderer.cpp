/*
 * Draws one frame from a draw list: the sky, the backdrop, the world and the overlay, each over
 * the one before. The depth state changes between the painters: solid boxes write depth, while
 * planes and glass only test against it. Blending and the cut to the viewport start after the sky
 * and last until the next frame's beginScreen. The painters report their draw calls, which are
 * added up here.
 */
#include "render/renderer.h"

#include <algorithm>
#include <limits>

#include "render/boxes/glass_painter.h"
#include "render/boxes/solid_painter.h"
#include "render/flats/flat_painter.h"
#include "render/sky_painter.h"

namespace tenon {
namespace {

enum class Depth { kIgnore, kTest, kTestAndWrite };

void setDepth(Depth depth) {
  depth == Depth::kIgnore ? glDisable(GL_DEPTH_TEST) : glEnable(GL_DEPTH_TEST);
  glDepthMask(depth == Depth::kTestAndWrite ? GL_TRUE : GL_FALSE);
}

void beginScreen(glm::ivec2 resolution) {
  glViewport(0, 0, resolution.x, resolution.y);
  // glClear obeys the scissor box and the depth mask, so both are reset before it.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  setDepth(Depth::kTestAndWrite);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  setDepth(Depth::kIgnore);
}

void beginPicture(const Area& viewport) {
  const glm::ivec2 corner(viewport.min);
  // glScissor rejects a negative size.
  const glm::ivec2 size(glm::max(viewport.size(), 0.f));
  glScissor(corner.x, corner.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // This suits colours that are already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// How many of the boxes, which come from back to front, must be drawn before the planes so that these can cover them.
// The rest are drawn afterwards, and so their outlines blend into the planes.
std::size_t countBehindPlanes(const View& view, std::span<const Box> boxes, std::span<const FlatDraw> planes) {
  float nearest = std::numeric_limits<float>::max();
  for (const FlatDraw& plane : planes) nearest = std::min(nearest, plane.depth);
  const auto isBehind = [&](const Box& box) { return view.depthOf(box.centre) > nearest; };
  // Counts up to the last box behind the nearest plane: depths 9, 7, 4 and 2 with a plane at 5
  // give 2. Without planes `nearest` keeps its largest value and the count is 0.
  return boxes.rend() - std::find_if(boxes.rbegin(), boxes.rend(), isBehind);
}

}  // namespace

struct Renderer::Painters {
  int paintWorld(const View& view, const DrawList& list) {
    boxes.assign(list.boxes, list.eye);
    const std::span<const Box> solidBoxes = boxes.solid;
    const std::size_t behind = countBehindPlanes(view, solidBoxes, list.planes);

    setDepth(Depth::kTestAndWrite);
    int calls = solids.paint(view, solidBoxes.first(behind));
    setDepth(Depth::kTest);
    calls += flats.paint(view, list.planes);
    setDepth(Depth::kTestAndWrite);
    calls += solids.paint(view, solidBoxes.subspan(behind));
    // Glass comes after all solid boxes so that it blends over them, and without writing depth one
    // pane does not hide another.
    setDepth(Depth::kTest);
    calls += glass.paint(view, boxes.glass);
    setDepth(Depth::kIgnore);
    return calls;
  }

  SkyPainter sky;
  FlatPainter flats;
  SolidPainter solids;
  GlassPainter glass;
  SortedBoxes boxes;
};

Renderer::Renderer() : painters_(std::make_unique<Painters>()) {}

// Defined here because unique_ptr needs the complete Painters to delete it.
Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& list, glm::ivec2 resolution) {
  drawCalls_ = 0;
  if (resolution.x <= 0 || resolution.y <= 0 || list.screenSize.x <= 0.f || list.screenSize.y <= 0.f) return;
  const View view(list, resolution);

  beginScreen(resolution);
  drawCalls_ += painters_->sky.paint(view, list);
  beginPicture(view.toPixels(list.viewport));
  drawCalls_ += painters_->flats.paint(view, list.backdrop);
  drawCalls_ += painters_->paintWorld(view, list);
  drawCalls_ += painters_->flats.paint(view, list.overlay);
}

}  // namespace tenon
