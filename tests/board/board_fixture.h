// A game in a small stage made for the test, with the board facing the viewer so that its axes are the world's.
#pragma once

#include <gmock/gmock.h>

#include "content/stage_scene/stage_scene.h"
#include "game/ads/ad_manager.h"
#include "game/common/keys.h"
#include "support/near.h"
#include "support/play.h"
#include "support/stage_player.h"

namespace tenon {

using Cells = std::vector<glm::ivec3>;
using testing::ElementsAre;
using testing::IsEmpty;

// `length` cells along x from (`x`, `y`, 0).
inline Cells row(int length, int x = 0, int y = 0) {
  Cells cells;
  for (int i = 0; i < length; ++i) cells.emplace_back(x + i, y, 0);
  return cells;
}

// Five cells in a row, for a panel of two blocks and one of three.
inline StageData barOfFive() { return {row(5), {{row(2)}, {row(3, 2)}}}; }

class BoardTest : public testing::Test {
 protected:
  using Tweak = std::function<void(World&)>;

  // `tweak` changes the scene after it is built and before any step.
  void open(const StageData& stage, int tenths = 8, const Tweak& tweak = {}, const std::string& name = "Stage") {
    Admanager::in(game.world()).hidebannersyoki();
    game.takeEvents();
    game.engine().open(name, [&](World& world) {
      buildStage(world, stage, tenths);
      world.require("MainCube").setRotation(kNoRotation);
      for (int k = 1; k <= static_cast<int>(stage.panels.size()); ++k) {
        world.require(kPanelRootName(k)).setRotation(kNoRotation);
        world.require(kSilhouetteName(k)).setRotation(kNoRotation);
      }
      if (tweak) tweak(world);
    });
    player.emplace(game);
  }

  Main& main() { return player->main(); }
  Object& root(int panel) { return player->root(panel); }
  Object& block(int panel, int number) { return root(panel).below(kBlockPath(number)); }
  Vec3 cellAt(int cell) { return main().cells.Blocklength[cell]->position(); }
  std::vector<std::string> events(Event::Kind kind) { return eventsOf(game, kind); }

  // Grabs a panel and carries it until its first block is over a point.
  void hold(int panel, Vec3 point) {
    player->grab(panel);
    player->carryTo(kBoardHome - Vec3{0.f, 2.f, 0.f});
    carry(panel, point);
  }
  void carry(int panel, Vec3 point) { player->carryTo(point + root(panel).position() - block(panel, 1).position()); }
  void drop(int panel, Vec3 point) {
    hold(panel, point);
    game.up();
  }

  // A letter for each cell: '.' free, the panel's number after a whole fit, '#' after a partial fit.
  std::string filling() {
    std::string marks;
    for (const Cell& cell : main().cells.cube)
      marks += cell.blank == 0 ? '.' : cell.match.empty() ? '#' : cell.match.back();
    return marks;
  }

  // A letter for each cell: '.' the normal look, else the number of the panel in whose colour it shines.
  std::string colours() {
    std::string marks;
    for (const Ref<Object>& cell : main().cells.Blocklength) marks += markOf(cell->get<BoxRenderer>().material);
    return marks;
  }

  HeadlessGame game;
  std::optional<StagePlayer> player;

 private:
  char markOf(const Material& material) {
    const Color color = material.color(kColorProperty);
    const Color emission = material.color(kEmissionProperty);
    if (color == rgb(255, 255, 255, 43) && emission == rgb(147, 147, 147)) return '.';
    for (int k = 1; k <= main().panels.size(); ++k) {
      const Color panelColor = block(k, 1).get<BoxRenderer>().material.color(kEmissionProperty);
      if (color == rgb(255, 255, 255, 120) && emission == panelColor) return static_cast<char>('0' + k);
    }
    return '?';
  }
};

}  // namespace tenon
