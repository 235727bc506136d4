/*
 * Describes each icon as a formula for the signed distance to its edge and samples that formula
 * into a field. For each sample point iconField asks drawing for the distance and turns it into a
 * byte around kFieldEdge. The drawings join, cut and grow simple figures; in symmetric ones,
 * folding the point with abs lets one half or quarter stand for the whole.
 */
#include "render/flats/icons.h"

#include <cmath>

#include "render/flats/distance.h"

namespace tenon {
namespace {

using namespace distance;

// Each drawing is the distance from `p` to its icon, on a grid from -12 to 12 with y up.
constexpr float kGridSide = 24.f;
constexpr float kStroke = 1.9f;      // half the width of a line that is a whole icon
constexpr float kFineStroke = 1.2f;  // half the width of a line in an icon
// With the grid's 24 units this makes 4 samples per unit, so the border of 8 samples is 2 units
// wide.
constexpr int kSamplesPerSide = 96;

Vec2 mirrored(Vec2 p) { return {std::abs(p.x), p.y}; }

// It stands right of the middle, where the eye takes it to be centred.
float play(Vec2 p) { return polygon(p, {{-5.f, -7.8f}, {8.2f, 0.f}, {-5.f, 7.8f}}) - 2.6f; }

// Only the right bar is given, from x = 2.2 to 8.2; the fold adds the left one.
float pause(Vec2 p) { return box(mirrored(p), {5.2f, 0.f}, {3.f, 10.f}, 2.4f); }

float close(Vec2 p) { return path(glm::abs(p), {{0.f, 0.f}, {7.4f, 7.4f}}) - kStroke; }

float chevronLeft(Vec2 p) { return path(p, {{3.4f, 8.4f}, {-5.f, 0.f}, {3.4f, -8.4f}}) - kStroke; }

float home(Vec2 p) {
  const float house = polygon(p, {{-7.8f, -8.f}, {7.8f, -8.f}, {7.8f, 1.6f}, {0.f, 8.4f}, {-7.8f, 1.6f}}) - 2.6f;
  // The door goes down to -16.2, past the floor at -10.6, so it is open at the bottom.
  return without(house, box(p, {0.f, -9.f}, {2.7f, 7.2f}, 2.7f), 1.f);
}

float grid(Vec2 p) { return box(glm::abs(p), {5.7f, 5.7f}, {4.6f, 4.6f}, 2.4f); }

float star(Vec2 p) {
  const Vec2 q = mirrored(p) + Vec2(0.f, 0.9f);
  // Folded points are never left of the middle, so the left side only has to close the outline and
  // leaves out the tip at x = -9.7.
  const float points = polygon(q, {{0.f, 10.2f},
                                   {3.05f, 4.2f},
                                   {9.7f, 3.15f},
                                   {4.95f, -1.6f},
                                   {6.f, -8.25f},
                                   {0.f, -5.2f},
                                   {-6.f, -8.25f},
                                   {-3.05f, 4.2f}});
  return points - 1.7f;
}

float lock(Vec2 p) {
  const float body = box(p, {0.f, -4.2f}, {9.f, 7.f}, 3.f);
  // The absolute value turns the filled box into its outline, here 2.8 wide.
  const float shackle = std::abs(box(p, {0.f, 2.f}, {4.9f, 7.9f}, 4.9f)) - 1.4f;
  const float keyhole = either({disc(p, {0.f, -2.9f}, 2.f), path(p, {{0.f, -3.f}, {0.f, -6.4f}}) - 1.f});
  // The keyhole is cut last because the shackle's lower bend crosses the body at y = -5.9 and
  // would fill it again.
  return without(either({body, shackle}), keyhole, 0.2f);
}

float bulb(Vec2 p) {
  const float globe = blended(disc(p, {0.f, 3.7f}, 8.f), box(p, {0.f, -3.f}, {4.f, 3.8f}, 1.6f), 1.6f);
  // Turns the point by 45 degrees about the globe's centre, so that the arc lies at the upper
  // left.
  const float gleam = arc({(p.y - 3.7f - p.x) * 0.7071f, (p.y - 3.7f + p.x) * 0.7071f}, 4.7f, 0.55f) - 0.9f;
  const float foot = path(p, {{-2.f, -10.f}, {2.f, -10.f}}) - 1.55f;
  return either({without(globe, gleam, 0.f), foot});
}

float music(Vec2 p) {
  // Each head ends flush with its stem: on the left, -6.6 + 3.9 and -3.9 + 1.2 are both -2.7.
  const float heads = either({disc(p, {-6.6f, -7.f}, 3.9f), disc(p, {5.8f, -4.8f}, 3.9f)});
  const float stems = path(p, {{-3.9f, -7.f}, {-3.9f, 7.f}, {8.5f, 9.4f}, {8.5f, -4.8f}}) - kFineStroke;
  const float beam = polygon(p, {{-3.9f, 4.8f}, {-3.9f, 7.4f}, {8.5f, 9.8f}, {8.5f, 7.2f}}) - kFineStroke;
  return either({heads, stems, beam});
}

float speaker(Vec2 p) {
  const float cone = polygon(p, {{-6.2f, 2.6f}, {-0.6f, 7.8f}, {-0.6f, -7.8f}, {-6.2f, -2.6f}}) - 1.6f;
  const float magnet = box(p, {-6.8f, 0.f}, {4.6f, 4.4f}, 2.f);
  const Vec2 q = p - Vec2(0.8f, 0.f);
  return either({cone, magnet, arc(q, 4.9f, 0.72f) - kFineStroke, arc(q, 9.5f, 0.78f) - kFineStroke});
}

float slash(Vec2 p) { return path(p, {{-10.f, 10.f}, {10.f, -10.f}}) - 1.4f; }

float video(Vec2 p) {
  const float triangle = polygon(p, {{-2.1f, -3.2f}, {3.3f, 0.f}, {-2.1f, 3.2f}}) - 1.1f;
  return without(box(p, {0.f, 0.f}, {11.5f, 9.f}, 4.f), triangle, 0.f);
}

float gift(Vec2 p) {
  const Vec2 q = mirrored(p);
  const float lid = box(p, {0.f, 2.6f}, {10.8f, 2.6f}, 1.7f);
  // Cutting away x from -1 to 1 splits the parcel with a gap 2 wide.
  const float parcel = without(box(p, {0.f, -6.4f}, {9.f, 4.8f}, 1.9f), q.x - 1.f, 0.6f);
  const float loop = blended(disc(q, {4.f, 8.1f}, 2.5f), path(q, {{0.4f, 5.4f}, {3.f, 7.f}}) - 0.6f, 1.f);
  return either({lid, parcel, std::abs(loop) - 0.95f});
}

float drawing(Shape shape, Vec2 p) {
  // clang-format off
  switch (shape) {
    case Shape::kPlay:         return play(p);
    case Shape::kPause:        return pause(p);
    case Shape::kClose:        return close(p);
    case Shape::kChevronLeft:  return chevronLeft(p);
    case Shape::kHome:         return home(p);
    case Shape::kGrid:         return grid(p);
    case Shape::kStar:         return star(p);
    case Shape::kLock:         return lock(p);
    case Shape::kBulb:         return bulb(p);
    case Shape::kMusic:        return music(p);
    case Shape::kSpeaker:      return speaker(p);
    case Shape::kSlash:        return slash(p);
    case Shape::kVideo:        return video(p);
    case Shape::kGift:         return gift(p);
    case Shape::kRectangle:    break;
  }
  // clang-format on
  return box(p, {0.f, 0.f}, Vec2(kGridSide / 2.f), 0.f);
}

}  // namespace

Field iconField(Shape shape) {
  constexpr int kSide = kSamplesPerSide + 2 * kFieldBorder;
  constexpr float kSampleWidth = kGridSide / kSamplesPerSide;

  Field field{glm::ivec2(kSide), {}, Area::around(Vec2(0.f), Vec2(float{kSide} / kSamplesPerSide))};
  // Row 0 is the lowest, and a field wants its top row first.
  for (int row = kSide - 1; row >= 0; --row) {
    for (int column = 0; column < kSide; ++column) {
      const Vec2 point = (Vec2(column, row) - (kSide - 1) / 2.f) * kSampleWidth;
      // One unit outside is 4 samples, which gives 128 - 4 * 16 = 64; from 2 units on the sample
      // stays at 0.
      const float sample = kFieldEdge - drawing(shape, point) / kSampleWidth * kFieldSlope;
      field.samples.push_back(static_cast<std::uint8_t>(std::lround(glm::clamp(sample, 0.f, 255.f))));
    }
  }
  return field;
}

}  // namespace tenon
