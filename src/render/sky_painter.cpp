/*
 * Fills the viewport with one instance of a square, whose single Sky record carries both gradient
 * colours and the viewport rounded to whole device pixels.
 */
#include "render/sky_painter.h"

#include "render/shaders/shaders.h"

namespace tenon {
namespace {

struct Sky {
  Color top;
  Color bottom;
  Area viewport;
};

}  // namespace

SkyPainter::SkyPainter() : batch_(skyVertexShader(), skyFragmentShader(), squareMesh(), sizeof(Sky)) {}

int SkyPainter::paint(const View& view, const DrawList& list) const {
  const Sky sky{list.skyTop, list.skyBottom, view.toPixels(list.viewport)};
  return batch_.draw<Sky>(view, {&sky, 1});
}

}  // namespace tenon
