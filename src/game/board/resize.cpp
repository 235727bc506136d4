/*
 * Follows the touch point against the height of the tray line and moves the picked panel between
 * two states, changing its parent, scale, place and layers together. The state is kept in
 * resizeonpanel, and Main reads it through inTray when it picks up a panel or turns the board.
 * This step runs after Main's, so it already sees the press or release of the same frame.
 */
#include "game/board/resize.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "game/board/main.h"

namespace tenon {
namespace {

constexpr float kLineDepth = 8.18f;  // from the camera to the tray line
constexpr float kBehindSilhouette = 0.01f;

}  // namespace

void Resize::firstFrame() {
  const int cubecount = panelsIn(world().require("underbar"));
  for (int k = 1; k <= std::min(cubecount, kMostPanels); ++k) panel.emplace_back(world().require(kPanelName(k)));
  MainCube = world().require("MainCube");
  ulp = world().require("underline").position();
  ma = Main::in(world());
}

void Resize::everyFrame() {
  const float before = touchpos.y;
  touchpos = Camera::main(world()).screenToWorld(pointer().position, kLineDepth);
  const float movey = touchpos.y - before;

  const Panel* dragged = ma->panels.withRoot(ma->moveobject.get());
  if (!dragged) return;
  // Height and direction must both agree, so a resting pointer changes nothing. With the line at y
  // = -2, a touch going from -1.9 to -2.1 has movey = -0.2 and brings the panel in.
  if (ma->objectmove && touchpos.y < ulp.y && movey < 0.f && !inTray(dragged->number)) intoTray(*dragged);
  if (ma->objectmove && touchpos.y > ulp.y && movey > 0.f && inTray(dragged->number)) ontoBoard(*dragged);
  // Main has already lowered objectmove by now but keeps moveobject, which is why the snap tests
  // the pointer instead.
  if (pointer().released && inTray(dragged->number)) snapToSilhouette(*dragged);
}

void Resize::intoTray(const Panel& dragged) {
  Object& root = *dragged.obj;
  // The parent is set first, because the local position and scale that follow are meant relative
  // to the slot.
  root.setParent(panel[dragged.number - 1].get());
  root.setLocalPosition({dragged.blankobj->localPosition().x, root.localPosition().y, kTrayDepth});
  root.setLocalScale(Vec3{kTrayScale});
  layerto8(root);
  resizeonpanel[dragged.number - 1] = 0;
}

void Resize::ontoBoard(const Panel& dragged) {
  Object& root = *dragged.obj;
  root.setParent(MainCube.get());
  // Keeps the panel under the pointer in world x and y, and puts it at world depth 0.
  root.setPosition({Vec2{root.position()}, 0.f});
  root.setLocalScale(Vec3{1.f});
  dragged.blankobj->below("blankcube").setActive(true);
  resizeonpanel[dragged.number - 1] = 1;
  // A press on a panel in the tray also starts a scroll, which has to end once the panel is out.
  ma->undermove = false;
  layerto0(root);
}

void Resize::snapToSilhouette(const Panel& dragged) {
  dragged.obj->setLocalPosition(dragged.blankobj->localPosition() + Vec3{0.f, 0.f, kBehindSilhouette});
}

void Resize::layerto8(Object& obj) {
  if (obj.childCount() > 0) obj.layer = kNoContactLayer;
  obj.forEachDescendant([](Object& descendant) { descendant.layer = kNoContactLayer; });
}

void Resize::layerto0(Object& obj) {
  ma->moveobject->layer = kNoRayLayer;
  obj.forEachDescendant([](Object& descendant) { descendant.layer = kDefaultLayer; });
}

}  // namespace tenon
