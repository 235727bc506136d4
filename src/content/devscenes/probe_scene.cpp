/*
 * Puts the test components on a few objects and shows their values live, so that they can be
 * checked by eye. A tilted cube carries the components for angles and centre of mass, a glass zone
 * counts what enters it, and a separate object holds those that follow touches. Below the
 * readouts, a row of buttons calls the navigation handlers. The make-up of the page comes from
 * addWorkbench, whose canvas already has the button component used here.
 */
#include "content/devscenes/dev_scenes.h"
#include "content/devscenes/workbench.h"
#include "content/style/controls.h"
#include "content/style/scenery.h"
#include "engine/physics/collider.h"
#include "game/devtools/probes.h"
#include "game/devtools/touch_controller.h"
#include "game/progress/button.h"

namespace tenon::devtools {
namespace {

constexpr float kShelfHeight = 2.2f;
constexpr float kZoneEdge = 1.2f;

// Its parent is turned too, so that its world and its local angles differ.
Object& addTiltedCube(World& world) {
  Object& stand = world.create("Stand");
  stand.setLocalPosition({2.f, kShelfHeight, 0.f});
  stand.setLocalEulerAngles({0.f, 15.f, 0.f});
  Object& cube = addBlock(stand, "Tilted", {}, kPitch, theme::kPanelColors[4]);
  cube.setLocalEulerAngles({-20.f, 30.f, 10.f});
  return cube;
}

// Sits on its parent's centre of mass.
class MassMarker : public Component {
 public:
  // The marker is a child of the cube, but the centre of mass is read in world coordinates, so it
  // is the world position that is set, afresh in each frame. The parent must have a RigidBody.
  void everyFrame() override { object().setPosition(object().parent()->get<RigidBody>().worldCentreOfMass()); }
};

// The corner that faces the viewer.
rotatecenter& addBody(Object& cube) {
  // Comes before the marker, which looks for this body on its parent.
  cube.add<RigidBody>();
  addBlock(cube, "Marker", {}, kPitch / 4.f, theme::kAccent).add<MassMarker>();
  auto& centre = cube.add<rotatecenter>();
  // Half an edge along each axis leads from the middle of the cube to a corner; negative z points
  // towards the viewer.
  centre.centerx = centre.centery = kPitch / 2.f;
  centre.centerz = -kPitch / 2.f;
  return centre;
}

check& addFinishZone(World& world) {
  // The glass and the trigger have the same edge, so what is seen is also what counts as inside.
  Object& zone = addGlassCell(world.create("Goal"), "Zone", {0.f, kShelfHeight, 0.f}, kZoneEdge);
  zone.add<Trigger>(Vec3{kZoneEdge});
  zone.add<finish>();
  return zone.add<check>();
}

void addProbes(World& world, Widget canvas) {
  Object& cube = addTiltedCube(world);
  // Both sit on the same cube, so their two readouts differ just by the 15 degree turn of the
  // stand.
  const auto& inWorld = cube.add<angle>();
  const auto& local = cube.add<angle1>();
  const auto& body = addBody(cube);
  const auto& zone = addFinishZone(world);

  Object& probes = world.create("Probes");
  // Is given no target, unlike the controller in the orbit scene.
  probes.add<TouchController>();
  const auto& press = probes.add<tap>();
  auto& height = probes.add<demo>();
  // The root of the draggable is handed over, not its block, because the root is the object that
  // carries the draggable tag.
  height.one = addDraggable(world, {-2.f, kShelfHeight, 0.f}, "onecube", {{0, 0, 0}}, theme::kPanelColors[0]);

  addReadouts(canvas, -132,
              {{"check.enter", [&zone] { return std::to_string(zone.enter); }},
               {"demo.posy", [&height] { return readable(height.posy); }},
               {"tap", [&press] { return readable(press.worldTouchPosition); }},
               {"angle",
                [&inWorld] {
                  return readable({inWorld.tx, inWorld.ty, inWorld.tz});
                }},
               {"angle1", [&local] { return readable(local.rotationAngles); }},
               {"rotatecenter", [&body] { return readable(body.rb->centreOfMass); }}});
}

void addButtons(Widget canvas) {
  // Fetched rather than added: addWorkbench has put it on the canvas for the back button.
  auto& navigation = canvas.get<button>();
  // The five buttons stand 60 apart, from -120 to 120, around the middle of this row.
  const Widget row = canvas.child("Buttons", {0, -172}).pinned(kBottomEdge);
  roundButton(row, "Stage", {-120, 0}, Shape::kGrid, "Stage")
      .onTap(bound("button.movetoStage", navigation, &button::movetoStage));
  roundButton(row, "Shape1", {-60, 0}, Shape::kGrid, "Shape1")
      .onTap(bound("shape1.toshape1", row.object().add<shape1>(), &shape1::toshape1));
  roundButton(row, "Main3", {0, 0}, Shape::kPlay, "Main3")
      .onTap(bound("button.movetoMain2", navigation, &button::movetoMain2));
  roundButton(row, "Main6", {60, 0}, Shape::kPlay, "Main6")
      .onTap(bound("button.movetoMain", navigation, &button::movetoMain));
  // Has two roles: a tap goes to the starbutton handler, and the same object also carries a
  // VideoButton.
  roundButton(row, "Star", {120, 0}, Shape::kStar, "Sound")
      .onTap(bound("button.starbutton", navigation, &button::starbutton))
      .object()
      .add<VideoButton>();
}

}  // namespace

void buildProbeScene(World& world) {
  const Widget canvas = addWorkbench(world, "Test components");
  canvas.child("Help", {0, 204}).pinned(kTopEdge).prose("Drag the red block into the glass.", 13, theme::kMuted);
  addProbes(world, canvas);
  addButtons(canvas);
}

}  // namespace tenon::devtools
