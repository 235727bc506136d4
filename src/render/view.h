// How the world and the logical screen of one draw list map to device pixels.
#pragma once

#include "engine/draw/draw_list.h"

namespace tenon {

using Vec4 = glm::vec4;

// The one light shines from above, and a little from the left and the front.
inline constexpr Vec3 kToLight{-0.36f, 0.8f, -0.48f};

struct View {
  View(const DrawList& list, glm::ivec2 pixels);

  // The area in whole device pixels.
  [[nodiscard]] Area toPixels(const Area& area) const;
  // How far a point is in front of the camera.
  [[nodiscard]] float depthOf(Vec3 point) const;
  // The z in clip space, after the division, of whatever is that far in front of the camera.
  [[nodiscard]] float clipDepth(float depth) const;

  Vec2 resolution;
  Vec2 scale;  // device pixels per logical pixel
  Mat4 viewProjection;
  Vec3 eye;
  Vec3 forward;
  float pixelAngle;  // the width of a device pixel in the world, one unit in front of the camera
};

}  // namespace tenon
