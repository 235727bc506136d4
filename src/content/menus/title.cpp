/*
 * Assembles the title: camera, kept objects, start-up components, scenery and last the canvas. The
 * kept objects must come before the clear screen is switched off, because on the first visit there
 * is no clear screen until they are built. Play leads on to the level chooser through a `button`
 * on the canvas.
 */
#include "content/menus/title.h"

#include "content/menus/title_scenery.h"
#include "content/overlays/kept_objects.h"
#include "content/style/controls.h"
#include "content/style/scenery.h"
#include "content/style/sound_switches.h"
#include "game/ads/ok_check.h"
#include "game/common/overlays.h"
#include "game/progress/button.h"
#include "game/progress/first_open.h"
#include "game/progress/version_up.h"
#include "game/screens/canvas_off.h"
#include "game/screens/tall_screens.h"
#include "game/sound/bgm_top.h"

namespace tenon {
namespace {

void addStartUp(World& world) {
  Object& startUp = world.create("StartUp");
  startUp.add<firstopen>();
  startUp.add<versionup>();
  startUp.add<OkCheck>();
  startUp.add<canvasoff>();
  startUp.add<BgmTop>();
  startUp.add<TopSize>();
}

void addCanvas(World& world) {
  const Widget canvas = menuCanvas(world);
  auto& navigation = canvas.object().add<button>();
  canvas.child("TitleText", {0, 212}).pinned(kTopEdge / 3.f).text("Tenon", 66, theme::kText);
  canvas.child("Tagline", {0, 166}).pinned(kTopEdge / 3.f).prose("Turn it. Fit it. Fill it.", 16, theme::kMuted);

  // One pin on the parent moves Play and both switches together. The two texts above have equal
  // pins instead, which keeps their distance.
  const Widget controls = canvas.child("Controls").pinned(kBottomEdge / 3.f);
  mainButton(controls, "Play", {0, -104}, Shape::kPlay, "Play")
      .onTap(bound("button.movetoLevelSelect", navigation, &button::movetoLevelSelect));
  addSoundSwitches(controls, {-40, -175}, {40, -175});
}

}  // namespace

void buildTitle(World& world) {
  addCamera(world);
  buildKeptObjects(world);
  // A stage can be cleared under the pause panel, whose title button then leads here.
  clearScreen(world).setActive(false);
  addStartUp(world);
  addCenterCube(world);
  addDecorations(world);
  addCanvas(world);
}

}  // namespace tenon
