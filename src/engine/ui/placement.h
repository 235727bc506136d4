// Where flat objects lie on the screen, in logical pixels.
#pragma once

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace tenon {

struct Placement {
  const Canvas* canvas = nullptr;  // null for an object in the world
  Vec2 position{0.f};
  Vec2 size{0.f};     // of its `Rect`
  Vec2 scale{1.f};    // pixels to one of its own units
  float angle = 0.f;  // radians
  Vec2 slack{0.f};    // of its canvas, in canvas units
  Area clip;
  bool held = false;  // it is part of a button that is held down

  Area area() const { return Area::around(position, size); }
  // Where a touch meets it: never too small for a finger, and no smaller while it is held down.
  Area touchArea() const;
};

Placement placementOf(const Object& object);
Placement placementBelow(const Placement& parent, const Object& child);

// The shown canvas that lies next in front of `canvas`, or the hindmost if that is null. Null after the foremost.
const Canvas* nextShownCanvas(World& world, const Canvas* canvas);

// Calls `visit(object, placement)` for a flat object and each shown one below it, from back to front.
template <class Visit>
void forEachPlaced(const Object& object, const Placement& placement, const Visit& visit) {
  visit(object, placement);
  for (const Object* child : object.children()) {
    if (child->active()) forEachPlaced(*child, placementBelow(placement, *child), visit);
  }
}

// The same for all that the canvases show.
template <class Visit>
void forEachPlaced(World& world, const Visit& visit) {
  for (const Canvas* canvas = nextShownCanvas(world, nullptr); canvas; canvas = nextShownCanvas(world, canvas)) {
    forEachPlaced(canvas->object(), placementOf(canvas->object()), visit);
  }
}

}  // namespace tenon
