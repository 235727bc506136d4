/*
 * Converts a draw list's boxes into centres, half axes and final colours, and splits them into
 * solid and glass by alpha. Each group is then sorted by the distance of the box centres from the
 * eye.
 */
#include "render/boxes/box.h"

#include <algorithm>

namespace tenon {
namespace {

constexpr Vec3 kLightOnSolids{1.f};
constexpr Vec3 kLightInGlass{0.2f, 0.5f, 1.f};

// A bright or strongly coloured emission is the whole colour; the box's own shows as far as the emission leaves room.
Vec3 paintOf(const BoxDraw& box, Vec3 light) {
  const Vec3 emission(box.emission.r, box.emission.g, box.emission.b);
  const float brightest = std::max({emission.r, emission.g, emission.b});
  const float greyness = brightest > 0.f ? std::min({emission.r, emission.g, emission.b}) / brightest : 1.f;
  // A grey emission of 0.5 leaves room 0.5, so a colour of 0.8 in white light gives 0.5 + 0.4 =
  // 0.9. A pure red one has greyness 0 and hides the box's own colour.
  const float room = std::max(1.f - brightest, 0.f) * greyness;
  return glm::min(emission + Vec3(box.color.r, box.color.g, box.color.b) * light * room, 1.f);
}

void sortBackToFront(std::vector<Box>& boxes) {
  std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.distance > b.distance; });
}

}  // namespace

void SortedBoxes::assign(std::span<const BoxDraw> boxes, Vec3 eye) {
  solid.clear();
  glass.clear();
  for (const BoxDraw& box : boxes) {
    const Vec3 centre(box.model[3]);
    const Mat3 halfAxes = Mat3(box.model) / 2.f;
    // The determinant is zero as soon as one axis has no length, so flat boxes are left out too.
    const bool hasSize = std::abs(glm::determinant(halfAxes)) > 0.f;
    if (!hasSize || box.color.a <= 0.f) continue;

    const bool isGlass = box.color.a < 1.f;
    const Vec3 paint = paintOf(box, isGlass ? kLightInGlass : kLightOnSolids);
    (isGlass ? glass : solid).push_back({centre, halfAxes, paint, box.color.a, glm::distance(centre, eye)});
  }
  sortBackToFront(solid);
  sortBackToFront(glass);
}

}  // namespace tenon
