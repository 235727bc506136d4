/*
 * Computes a shaded cube pixel by pixel and hands it to SDL as the window's icon.
 */
#include "host/desktop/window_icon.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/math.h"
#include "host/desktop/sdl_owner.h"

namespace tenon {
namespace {

constexpr int kSide = 128;
constexpr SDL_Color kTopFace{255, 214, 120, 255};
constexpr SDL_Color kLeftFace{255, 176, 52, 255};
constexpr SDL_Color kRightFace{214, 128, 32, 255};
constexpr SDL_Color kNothing{};

// `point` runs from -1 to 1, with y up and the cube's nearest corner at the centre.
SDL_Color colourAt(Vec2 point) {
  // The outline is a hexagon whose slanted edges climb 1/sqrt(3) for each unit of x, so the limit
  // of 0.5 puts its upright sides at x = 0.866 and -0.866.
  const float rise = std::abs(point.x) / std::numbers::sqrt3_v<float>;
  if (rise > 0.5f || std::abs(point.y) + rise > 1.f) return kNothing;
  if (point.y > rise) return kTopFace;
  return point.x < 0.f ? kLeftFace : kRightFace;
}

}  // namespace

void setWindowIcon(SDL_Window& window) {
  constexpr float kCentre = (kSide - 1) / 2.f;
  std::vector<SDL_Color> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) pixels.push_back(colourAt(Vec2(x - kCentre, kCentre - y) / kCentre));
  }
  // The surface uses the vector's memory without copying it, so `pixels` has to outlive `icon`.
  const SdlOwner<SDL_Surface, SDL_FreeSurface> icon(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), kSide, kSide, 32, kSide * sizeof(SDL_Color), SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(&window, icon.get());
}

}  // namespace tenon
