/*
 * Works out where objects lie on the screen. A canvas is fitted to the viewport, and each object
 * below it derives its placement from its parent's, so scale, angle, clip and the held state pass
 * down the tree. Objects outside a canvas are projected through the main camera instead.
 */
#include "engine/ui/placement.h"

#include <algorithm>
#include <glm/gtx/rotate_vector.hpp>
#include <tuple>

#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace tenon {
namespace {

constexpr float kHeldScale = 0.95f;

Area viewportFor(const Object& object) { return viewportOf(object.world().services().device.screenSize()); }

bool onCanvas(const Object& object) { return object.find<Canvas>() || (object.parent() && onCanvas(*object.parent())); }

Placement placementOfCanvas(const Canvas& canvas) {
  const Area viewport = viewportFor(canvas.object());
  const Vec2 fits = viewport.size() / canvas.designSize;
  // The tighter axis decides. A 300 by 500 design in a 600 by 800 viewport fits 2 and 1.6 times,
  // so the scale is 1.6 and the slack 75 by 0 units.
  const float scale = std::min({fits.x, fits.y, canvas.largestScale});
  return {.canvas = &canvas,
          .position = viewport.centre(),
          .size = viewport.size(),
          .scale = Vec2{scale},
          .slack = viewport.size() / scale - canvas.designSize,
          .clip = viewport};
}

Placement placementInWorld(const Object& object) {
  const Camera& camera = Camera::main(object.world());
  const Vec2 scale = Vec2{object.scale()} * camera.pixelsPerUnitAt(object.position());
  const Rect* rect = object.find<Rect>();
  return {.position = camera.worldToScreen(object.position()),
          .size = rect ? rect->size * scale : Vec2{0.f},
          .scale = scale,
          .clip = viewportFor(object)};
}

}  // namespace

Area Placement::touchArea() const {
  // Undoes the shrinking of a held button, so 95 pixels count as 100 again and a finger near the
  // edge does not slip off because of it.
  const Vec2 restingSize = held ? size / kHeldScale : size;
  return Area::around(position, glm::max(restingSize, Vec2{kSmallestTouch})).within(clip);
}

Placement placementOf(const Object& object) {
  if (const auto* canvas = object.find<Canvas>()) return placementOfCanvas(*canvas);
  // Climbs to the canvas and places each level on the way back; `onCanvas` ensures that there is a
  // parent here.
  if (onCanvas(object)) return placementBelow(placementOf(*object.parent()), object);
  return placementInWorld(object);
}

Placement placementBelow(const Placement& parent, const Object& child) {
  const Rect* rect = child.find<Rect>();
  const Button* button = child.find<Button>();
  const bool held = button && button->held;
  // Slack lies half on either side of the centre, so with 75 units of it a pin of 1 moves the
  // object by 37.5.
  const Vec2 offset = Vec2{child.localPosition()} + (rect ? rect->pin * parent.slack / 2.f : Vec2{0.f});

  Placement placed = parent;
  placed.position += glm::rotate(offset * parent.scale, parent.angle);
  placed.scale *= Vec2{child.localScale()} * (held ? kHeldScale : 1.f);
  placed.size = rect ? (rect->size + rect->stretch * parent.slack) * placed.scale : Vec2{0.f};
  placed.angle += glm::roll(child.localRotation());
  placed.held |= held;
  // Narrowed only once size and position are final, since the window's own area is the limit for
  // all below it.
  if (child.find<ScrollView>()) placed.clip = placed.clip.within(placed.area());
  return placed;
}

// There are only a few, and a sorted list would be allocated in every frame.
const Canvas* nextShownCanvas(World& world, const Canvas* canvas) {
  // Canvases with a camera come first, as false sorts before true. The serial breaks ties, so that
  // the walk neither skips a canvas nor repeats one.
  const auto height = [](const Canvas* it) { return std::tuple{!it->renderCamera, it->order, it->serial()}; };
  const Canvas* next = nullptr;
  for (const Canvas* other : world.all<Canvas>()) {
    if (!other->object().shown() || (canvas && height(other) <= height(canvas))) continue;
    if (!next || height(other) < height(next)) next = other;
  }
  return next;
}

}  // namespace tenon
