/*
 * Sets up a scene for trying out dragging and orbiting together. A TouchController has the wall as
 * its target, and the draggable shape carries a trigger on one block, to be dropped on the wall's
 * glass socket. The readouts at the bottom show what the components have recorded.
 */
#include "content/devscenes/dev_scenes.h"
#include "content/devscenes/workbench.h"
#include "content/style/scenery.h"
#include "content/style/theme.h"
#include "engine/physics/collider.h"
#include "game/devtools/snap_marker.h"
#include "game/devtools/touch_controller.h"

namespace tenon::devtools {
namespace {

constexpr Vec3 kPivot{0.f, 1.7f, 0.f};
// Smaller than its block, so that it does not touch the blocks beside it.
constexpr Vec3 kMarkerSize{0.9f * kPitch};

// The socket is at the pivot, so however the wall is turned, it stays in the plane in which the shape is dragged.
Object& addWall(World& world) {
  Object& wall = world.create("Wall");
  wall.setLocalPosition(kPivot);
  wall.setLocalRotation(threeFaceTilt());
  // Of the wall's parts, only the socket is given a collider here; the nine bricks form a backing
  // one pitch behind it.
  addGlassCell(wall, "Socket", {}, kPitch).add<Collider>(Vec3{kPitch});
  for (int row = -1; row <= 1; ++row) {
    for (int column = -1; column <= 1; ++column) {
      addBlock(wall, "Brick", Vec3{column, row, 1} * kPitch, kPitch, theme::kControl);
    }
  }
  return wall;
}

Object& addShape(World& world) {
  Object& shape = addDraggable(world, {0.f, -1.f, 0.f}, "fourcube", {{0, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {1, -1, 0}},
                               theme::kPanelColors[1]);
  // The same tilt as the wall's, so that the blocks line up with the socket until the wall is
  // turned.
  shape.setLocalRotation(threeFaceTilt());
  // The first cell in the list above, (0, 0, 0), becomes num1, so the marker sits at the shape's
  // own origin.
  Object& marker = shape.below("fourcube/num1");
  marker.get<BoxRenderer>().material.setColor(kEmissionProperty, theme::kAccent);
  marker.add<Trigger>(kMarkerSize);
  marker.add<num1>();
  return shape;
}

std::string nameOf(const Ref<Object>& object) { return object ? object->name() : "none"; }

}  // namespace

void buildOrbitScene(World& world) {
  const Widget canvas = addWorkbench(world, "Drag and orbit");
  addGlow(world, kPivot, 5.f);
  world.create("Controller").add<TouchController>().target = addWall(world);
  const auto& lookup = addShape(world).add<tamesi>();

  canvas.child("Help", {0, 198})
      .pinned(kTopEdge)
      .prose("Drop the yellow block on the glass.\nDrag anywhere else to orbit.", 13, theme::kMuted);
  // The readout functions run long after this one returns. They may capture snap and lookup by
  // reference because both name objects that live in the world; a local copy would be gone by
  // then.
  const auto& snap = world.statics<num1::Statics>();
  addReadouts(canvas, -224,
              {{"num1hit", [&world] { return std::to_string(world.statics<TouchController::Statics>().num1hit); }},
               {"num1hitobj", [&snap] { return nameOf(snap.num1hitobj); }},
               {"num1distance", [&snap] { return readable(snap.num1distance); }},
               {"tamesi.num1", [&lookup] { return nameOf(lookup.num1); }}});
}

}  // namespace tenon::devtools
