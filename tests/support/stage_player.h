// A player who knows the solution and has nothing but a finger: scrolls the tray, turns the board, drags the panels.
#pragma once

#include "game/board/main.h"
#include "host/headless/headless_game.h"

namespace tenon {

class StagePlayer {
 public:
  // The game must be in a stage, past its first frame.
  explicit StagePlayer(HeadlessGame& game) : game_(game), main_(Main::in(game.world())) {}

  Main& main() const { return main_; }
  Object& root(int panel) const { return *main_.panels[panel].obj; }
  Vec2 screenOf(Vec3 point) const;
  // Where the panel's root lies in the solution.
  Vec3 homeOf(int panel) const;

  // Drags on the empty space above the board, a degree to the pixel.
  void turnBoard(Vec2 pixels);
  // Presses a panel: in the tray, which it scrolls if need be, or on the board, which it turns until the panel shows.
  void grab(int panel);
  // Carries the held panel out of the tray and over a point; it keeps its depth.
  void carryTo(Vec3 point);
  void carryToTray();

  // Takes a panel from the tray to its place in the solution. A carried panel stays in the plane z = 0, so the place
  // is first turned into that plane.
  void place(int panel);
  // Takes all panels back to the tray, then places each.
  void solve();

 private:
  void moveTo(Vec2 position);
  void scrollTo(const Object& slot);
  std::optional<Vec2> visibleBlockOf(int panel) const;

  HeadlessGame& game_;
  Main& main_;
  Vec2 finger_{0.f};
};

}  // namespace tenon
