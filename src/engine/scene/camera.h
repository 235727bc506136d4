// A perspective camera that looks along its object's z axis. It always shows at least a 9:16 frame that is 60 degrees
// high: taller screens keep that frame's width, wider ones its height.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tenon {

class Camera : public Component {
 public:
  // The scene's oldest shown camera, which the picture is taken with.
  static Camera& main(World& world);  // NOLINT(bugprone-exception-escape): not the program's main

  // The background, from the top of the screen to the bottom.
  Color skyTop;
  Color skyBottom;

  // The point under a screen position, `depth` in front of the camera.
  Vec3 screenToWorld(Vec2 screen, float depth) const;
  Vec2 worldToScreen(Vec3 point) const;
  Ray screenToRay(Vec2 screen) const;
  // How many logical pixels one world unit covers at that point.
  float pixelsPerUnitAt(Vec3 point) const;
  Mat4 viewProjection() const;

 private:
  Vec2 screenSize() const;
  float focalLength() const;
  Vec3 toCameraSpace(Vec3 point) const;
};

}  // namespace tenon
