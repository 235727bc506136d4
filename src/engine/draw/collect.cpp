/*
 * Sorts what is shown into the draw list's four layers. Boxes, and images without a canvas, are
 * gathered only when there is a camera; whatever lies on a canvas is gathered either way. Images
 * and texts become flats through the same placement step, which carries over position, angle, clip
 * and the darker shade of a held control.
 */
#include "engine/draw/collect.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/draw/box_renderer.h"
#include "engine/scene/viewport.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"

namespace tenon {
namespace {

constexpr float kHeldShade = 0.85f;

FlatDraw flatAt(const Placement& placement, Color color) {
  return {.position = placement.position,
          .angle = placement.angle,
          .color = placement.held ? color.darkened(kHeldShade) : color,
          .clip = placement.clip,
          .depth = placement.canvas ? placement.canvas->planeDistance : 0.f};
}

FlatDraw flatOf(const Image& image, const Placement& placement) {
  // The smaller scale serves for lengths that have no direction, so corners stay circular under
  // uneven scaling: at a scale of 2 by 3, a radius of 4 becomes 8.
  const float scale = std::min(placement.scale.x, placement.scale.y);
  FlatDraw flat = flatAt(placement, image.color);
  flat.figure =
      ShapeDraw{image.shape, placement.size, image.cornerRadius * scale, image.outline * scale, image.softness * scale};
  return flat;
}

FlatDraw flatOf(const Text& text, const Placement& placement) {
  FlatDraw flat = flatAt(placement, text.color);
  // The draw only views the component's string, so the list must not outlive a change to that
  // text.
  flat.figure = TextDraw{text.text, text.size * placement.scale.y, text.align, text.weight};
  // The placement gives the middle of the rectangle, but aligned text is drawn from an end. With a
  // width of 100 centred at x = 200, left-aligned text starts at 150 and right-aligned text ends
  // at 250.
  if (text.align == Align::kLeft) flat.position.x -= placement.size.x / 2.f;
  if (text.align == Align::kRight) flat.position.x += placement.size.x / 2.f;
  return flat;
}

void collectScene(World& world, const Camera& camera, DrawList& list) {
  list.skyTop = camera.skyTop;
  list.skyBottom = camera.skyBottom;
  list.viewProjection = camera.viewProjection();
  list.eye = camera.object().position();
  for (const BoxRenderer* box : world.all<BoxRenderer>()) {
    if (!box->object().shown()) continue;
    list.boxes.push_back({glm::scale(box->object().localToWorld(), Vec3{box->edge}),
                          box->material.color(kColorProperty), box->material.color(kEmissionProperty)});
  }
  for (const Image* image : world.all<Image>()) {
    if (!image->object().shown()) continue;
    const Placement placement = placementOf(image->object());
    // Images on a canvas are left to `collectCanvases`; adding them here too would draw them
    // twice.
    if (!placement.canvas) list.backdrop.push_back(flatOf(*image, placement));
  }
}

void collectCanvases(World& world, DrawList& list) {
  forEachPlaced(world, [&](const Object& object, const Placement& placement) {
    // A canvas with a camera goes among the boxes, at its plane distance; one without goes over
    // everything.
    std::vector<FlatDraw>& flats = placement.canvas->renderCamera ? list.planes : list.overlay;
    // The image goes in before the text, so a label on the same object is drawn over its plate.
    if (const auto* image = object.find<Image>()) flats.push_back(flatOf(*image, placement));
    if (const auto* text = object.find<Text>()) flats.push_back(flatOf(*text, placement));
  });
}

}  // namespace

void collectPicture(World& world, DrawList& list) {
  list.screenSize = world.services().device.screenSize();
  list.viewport = viewportOf(list.screenSize);
  // Clearing keeps each vector's capacity, so later pictures can reuse the storage. Without it,
  // the last picture's draws would remain.
  list.backdrop.clear();
  list.boxes.clear();
  list.planes.clear();
  list.overlay.clear();
  if (const auto* camera = world.findComponent<Camera>()) collectScene(world, *camera, list);
  collectCanvases(world, list);
}

}  // namespace tenon
