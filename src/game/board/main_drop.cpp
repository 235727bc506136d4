// The sections of Main's frame step that end a move: the release, and the clear that may follow it.
#include "game/board/main.h"
#include "game/common/overlays.h"
#include "game/progress/clear_point_count.h"
#include "game/screens/clear_canvas.h"
#include "game/sound/sound_manager.h"

namespace tenon {
namespace {

constexpr float kClearedScale = 0.7f;
constexpr Vec3 kConfettiAngles{-90.f, 0.f, 0.f};

}  // namespace

void Main::release() {
  trayScroll_.release();
  undermove = objectmove = down = false;
  if (!moveobject || !heldPanelTouchesBoard()) return;

  if (search.buttonupstyle == SearchResult::kWholeFit) {
    dropWhole();
  } else if (search.buttonupstyle == SearchResult::kPartialFit) {
    dropPartial();
  } else {
    pushOut.start(*moveobject);
  }
}

void Main::dropWhole() {
  land(cells.Blocklength[looks.buttonupmostshortblock]->position() - search.geometry.num1().position());
  const int panel = search.geometry.panel;
  const std::string matchpanel = kPanelName(panel);
  cells.fill(looks.buttonupmostshortblock, panel, matchpanel);
  for (const int cell : looks.buttonupnextblock) cells.fill(cell, panel, matchpanel);
  if (cells.isFull()) clearStage();
}

// Its cells carry no panel's name, and it never clears the stage.
void Main::dropPartial() {
  land(search.partial.pattern2dif());
  for (int cell = 0; cell < cells.size(); ++cell) {
    if (search.partial.pattern2blank[cell]) cells.fill(cell, search.geometry.panel, "");
  }
}

void Main::land(Vec3 buttonupmove) {
  play(world(), Effect::kDrop);
  moveobject->moveBy(buttonupmove);
  // A panel that was grabbed on its way out must not slide on, off the cells that it now fills.
  pushOut.endFor(*moveobject);
}

void Main::clearStage() {
  log().message("gooooooood");
  Clear = kSpinning;
  MainCube->setLocalScale(Vec3{kClearedScale});

  Object& screen = clearScreen(world());
  screen.setActive(true);
  screen.get<ClearCanvas>().ClearCanvasOn();
  screen.get<ClearPointCount>().clearpointrecord();

  play(world(), Effect::kClear);
  world().instantiate(*Confetti, Vec3{0.f}, fromEuler(kConfettiAngles));
  spin_.start(*MainCube, log());
}

void Main::spin() {
  if (!spin_.step(*MainCube, log())) Clear = kSpun;
}

}  // namespace tenon
