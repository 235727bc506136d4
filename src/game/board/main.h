// The board controller of a stage. It reads the scene into the cell and panel tables, follows the pointer, and conducts
// the search, the looks and the hint walk.
#pragma once

#include "engine/scene/world.h"
#include "game/board/clear_spin.h"
#include "game/board/push_out.h"
#include "game/board/resize.h"
#include "game/board/stage_components.h"
#include "game/board/tray_scroll.h"
#include "game/looks/hint_walk.h"
#include "game/search/drop_search.h"

namespace tenon {

class Main : public Component {
 public:
  enum ClearState { kPlaying = 0, kSpinning = 1, kSpun = 2 };

  static Main& in(World& world) { return world.require("Main").get<Main>(); }

  // Set by the scene.
  Ref<Object> target;    // what a drag on empty space turns
  Ref<Object> Confetti;  // copied at the clear

  // Found by the set-up step.
  Ref<Object> MainCube;  // the board
  Ref<Object> underbar;  // the tray
  Ref<Resize> resize;
  CellTable cells;
  PanelTable panels;

  DropSearch search{cells};
  CellLooks looks{cells};
  HintWalk hints{cells, panels, looks};
  PushOut pushOut;

  ClearState Clear = kPlaying;
  Ref<Object> moveobject;   // the root of the panel that the last press picked; it stays after the release
  bool objectmove = false;  // that panel is being dragged
  bool undermove = false;   // the tray is being scrolled

  void hinttouch();

  // A probe for measuring ("keisoku"), which a scene may bind to a control.
  int keisoku0x = 0;
  int qq = 0;
  void keisoku();

  int stepOrder() const override { return kMainOrder; }
  void onCreate() override;
  void firstFrame() override;
  void everyFrame() override;

 private:
  // main.cpp: the set-up
  void shrinkOnNarrowPhones();
  void readPanels();
  void connectHints();

  // main_drag.cpp: from the press to the last move
  void press();
  void touch(const Object& Hitobj);
  void pickUp(const Panel& panel);
  void turnBoard();
  void dragPanel();
  bool heldPanelTouchesBoard() const;

  // main_drop.cpp: the release and the clear
  void release();
  void dropWhole();
  void dropPartial();
  void land(Vec3 buttonupmove);
  void clearStage();
  void spin();

  Ref<tenon::answer> answer;  // set last, so it also tells that the stage was accepted
  TrayScroll trayScroll_;
  ClearSpin spin_;
  bool down = false;   // the board is being turned
  Vec2 _prev{0.f};     // the pointer in the last frame of that turn
  Vec3 touchpos{0.f};  // the touch point in the last frame of a drag
};

}  // namespace tenon
