/*
 * Turns each box into one instance record and draws them all as copies of half a cube in a single
 * call; the record list is refilled on every paint.
 */
#include "render/boxes/solid_painter.h"

#include "render/shaders/shaders.h"

namespace tenon {
namespace {

// The three sides of a cube that meet at (1, 1, 1). No more can be seen at once.
Mesh halfCubeMesh() {
  static constexpr std::array<Vec3, 7> kCorners{
      {{1, 1, 1}, {1, 1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}};
  // A fan around corner 0, the one point that all three sides share.
  static constexpr std::array<std::uint16_t, 18> kTriangles{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 1};
  return {kCorners, kTriangles};
}

// The vector must not be zero, since normalizing divides by its length.
Vec4 directionAndLength(Vec3 vector) { return {glm::normalize(vector), glm::length(vector)}; }

}  // namespace

SolidPainter::SolidPainter() : batch_(solidVertexShader(), solidFragmentShader(), halfCubeMesh(), sizeof(Block)) {}

int SolidPainter::paint(const View& view, std::span<const Box> boxes) {
  blocks_.clear();
  for (const Box& box : boxes) {
    const Mat3& axes = box.halfAxes;
    blocks_.push_back({{directionAndLength(axes[0]), directionAndLength(axes[1]), directionAndLength(axes[2])},
                       {box.centre, 1.f},
                       {box.paint, 1.f}});
  }
  return batch_.draw<Block>(view, blocks_);
}

}  // namespace tenon
