/*
 * Sets up the pieces that stand in the world and not on a canvas: the camera, the glow, and cubes
 * for blocks and cells. Both kinds of cube go through `addBox` and differ in edge and material.
 */
#include "content/style/scenery.h"

#include "content/style/theme.h"
#include "content/style/widget.h"
#include "engine/ui/rect.h"
#include "game/looks/look.h"

namespace tenon {
namespace {

constexpr Vec3 kEye{0.f, 0.f, -10.f};
// Leaves about a pixel between a block and its cell on a small screen; with less, the two flicker through each other.
constexpr float kBlockShare = 0.955f;

}  // namespace

Camera& addCamera(World& world, std::string name) {
  Object& object = world.create(std::move(name));
  object.setLocalPosition(kEye);
  auto& camera = object.add<Camera>();
  camera.skyTop = theme::kSkyTop;
  camera.skyBottom = theme::kSkyBottom;
  return camera;
}

void addGlow(World& world, Vec3 position, float diameter) {
  Object& glow = world.create("Glow");
  glow.setLocalPosition(position);
  // Must come before `pill`, which reads the size from it.
  glow.add<Rect>(Vec2{diameter});
  Widget{glow}.pill(theme::kGlow).softened(diameter);
}

Object& addBox(Object& parent, std::string name, Vec3 position, float edge, Material material) {
  Object& box = parent.addChild(std::move(name));
  box.setLocalPosition(position);
  box.add<BoxRenderer>(edge, material);
  return box;
}

Object& addBlock(Object& parent, std::string name, Vec3 position, float pitch, Color color) {
  // The panel's colour is the emission, over a white base. A pitch of 1 gives an edge of 0.955, a
  // gap of 0.0225 on each side.
  return addBox(parent, std::move(name), position, pitch * kBlockShare, {kWhite, color});
}

Object& addGlassCell(Object& parent, std::string name, Vec3 position, float pitch) {
  return addBox(parent, std::move(name), position, pitch, {kNormalLook.albedocolor, kNormalLook.emissioncolor});
}

// The right-hand factor applies first: the turn about y, then the tilt about the fixed x axis. One
// `fromEuler` call with both angles would apply them the other way round.
Quat threeFaceTilt() { return fromEuler({-32.f, 0.f, 0.f}) * fromEuler({0.f, 28.f, 0.f}); }

}  // namespace tenon
