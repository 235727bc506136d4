/*
 * Reads the camera's direction and pixel size out of the view-projection matrix, whose last row
 * gives clip w, so the depths measured here grow just as w does.
 */
#include "render/view.h"

#include <glm/gtc/matrix_access.hpp>

namespace tenon {

// pixelAngle comes last because it reads resolution, viewProjection and forward. The cross product
// drops whatever part of the second row runs along forward, as an off-centre projection adds.
View::View(const DrawList& list, glm::ivec2 pixels)
    : resolution(pixels),
      scale(resolution / list.screenSize),
      viewProjection(list.viewProjection),
      eye(list.eye),
      forward(glm::row(viewProjection, 3)),
      pixelAngle(2.f / (resolution.y * glm::length(glm::cross(Vec3(glm::row(viewProjection, 1)), forward)))) {}

Area View::toPixels(const Area& area) const { return {glm::round(area.min * scale), glm::round(area.max * scale)}; }

float View::depthOf(Vec3 point) const { return glm::dot(point - eye, forward); }

float View::clipDepth(float depth) const {
  const Vec4 clip = viewProjection * Vec4(eye + forward * depth, 1.f);
  return glm::clamp(clip.z / clip.w, -1.f, 1.f);
}

}  // namespace tenon
