// The sections of Main's frame step that follow a press: the pick-up, the turn of the board and the drag of a panel.
#include "engine/physics/raycast.h"
#include "engine/scene/camera.h"
#include "game/board/collider_check.h"
#include "game/board/main.h"
#include "game/common/touch_point.h"
#include "game/sound/sound_manager.h"

namespace tenon {
namespace {

constexpr float kPickReach = 200.f;

// The panel whose slot or root has that name.
std::optional<int> panelNamed(const std::string& name) {
  const std::optional<int> slot = kPanelName.numberOf(name);
  return slot ? slot : kPanelRootName.numberOf(name);
}

}  // namespace

void Main::press() {
  moveobject = {};
  search.buttonupstyle = SearchResult::kNone;
  if (Clear != kPlaying) return;

  touchpos = touchPoint(world());
  if (const Object* Hitobj = raycast(world(), Camera::main(world()).screenToRay(pointer().position), kPickReach)) {
    touch(*Hitobj);
  } else {
    _prev = pointer().position;
    down = true;
  }
}

void Main::touch(const Object& Hitobj) {
  const std::string& ObjectName = Hitobj.name();
  if (const std::optional<int> k = panelNamed(ObjectName)) {
    undermove = true;
    if (*k <= panels.size() && resize->inTray(*k)) pickUp(panels[*k]);
  } else if (ObjectName == "underbar") {
    undermove = true;
  } else if (ObjectName.find("num") != std::string::npos && Hitobj.parent()) {
    if (const Panel* panel = panels.withRoot(Hitobj.parent()->parent())) pickUp(*panel);
  }
}

void Main::pickUp(const Panel& panel) {
  moveobject = panel.obj;
  search.childcount(panel);
  if (heldPanelTouchesBoard()) search.freeing.blankto0();
  objectmove = true;
  play(world(), Effect::kPickUp);
}

// A degree for each pixel. What lies in the tray turns along, so every panel keeps its orientation to the board.
void Main::turnBoard() {
  const Vec2 _delta = _prev - pointer().position;
  _prev = pointer().position;
  const Vec3 turn{-_delta.y, _delta.x, 0.f};
  target->rotateInWorld(turn);
  for (const Panel& panel : panels.panel) {
    if (resize->inTray(panel.number)) panel.obj->rotateInWorld(turn);
    panel.blankobj->rotateInWorld(turn);
  }
}

void Main::dragPanel() {
  const Vec3 touchpos2 = touchPoint(world());
  const Vec3 movedistance{Vec2{touchpos2 - touchpos}, 0.f};
  touchpos = touchpos2;
  moveobject->moveBy(movedistance);
  if (heldPanelTouchesBoard() && search.arraysort() == SearchResult::kWholeFit) {
    looks.colorchange(search.whole.mostshortblock, search.whole.furtherCells(), search.geometry.num1());
  }
}

bool Main::heldPanelTouchesBoard() const {
  const auto& coc = moveobject->get<collidercheck>();
  return coc.touchesBoard();
}

}  // namespace tenon
