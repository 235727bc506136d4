// A tap on a stage tile.
#include "game/progress/stage_touch.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

// Checks which taps on a stage tile open a stage. The first tile of a grid needs nothing, any
// other needs the flag of the stage before it to be exactly 1. Tile Num10 of Level7 is stage 6 *
// 60 + 10 = 370 and so asks for stage369clear. The banner is hidden whether or not a stage opens.
TEST(Tiles, TheFirstAlwaysOpensAndAnyOtherNeedsTheStageBeforeIt) {
  struct Case {
    const char* grid;
    const char* tile;
    Values save;
    std::string opens;
  };
  // An empty last field means that the scene must stay. Num2 of Level2 is stage 62, so the flags
  // of stages 60 and 1 do not help it.
  const std::vector<Case> cases{
      {"Level1", "Num1", {}, "Stage1"},
      {"Level2", "Num1", {}, "Stage61"},
      {"Level1", "Num2", {{"stage1clear", 1}}, "Stage2"},
      {"Level7", "Num10", {{"stage369clear", 1}}, "Stage370"},
      {"Level1", "Num2", {{"stage2clear", 1}}, ""},
      {"Level1", "Num2", {{"stage1clear", 2}}, ""},
      {"Level1", "Num2", {{"stage1clear", -1}}, ""},
      {"Level2", "Num2", {{"stage60clear", 1}, {"stage1clear", 1}}, ""},
  };
  for (const auto& [grid, tile, save, opens] : cases) {
    SCOPED_TRACE(testing::Message() << grid << ' ' << tile << ' ' << testing::PrintToString(save));
    CheckedGame game;
    game.set(save);
    game.load(grid);
    EXPECT_EQ(game.linesOfTap(tile), (opens.empty() ? Lines{"ad banner.hide"} : Lines{"ad banner.hide", "sound 2"}));
    EXPECT_EQ(game.scene(), opens.empty() ? grid : opens);
  }
}

TEST(Tiles, TheKeyIsReadAfreshAtEveryTap) {
  CheckedGame game;
  game.load("Level1");
  tapButton(game, "Num3");
  game.set({{"stage2clear", 1}});
  // The grid is not loaded again in between, so an answer remembered from the first tap would keep
  // the tile shut.
  tapButton(game, "Num3");
  EXPECT_EQ(game.scene(), "Stage3");
}

TEST(Tiles, OutsideAGridOrUnderAnotherNameOneOpensNothing) {
  struct Case {
    const char* scene;
    const char* name;
    Lines lines;
  };
  const std::vector<Case> cases{
      {"Top", "Num1", {"ad banner.hide", "sound 2"}},
      {"Top", "Num2", {"ad banner.hide"}},
      {"Level1", "Num02", {"ad banner.hide"}},
      {"Level1", "Num61", {"ad banner.hide"}},
  };
  for (const auto& [scene, name, lines] : cases) {
    CheckedGame game;
    // With these flags set, a refusal can only come from the name: Num02 read as 2 would find
    // stage1clear, and Num61 would find stage60clear.
    game.set({{"stage1clear", 1}, {"stage60clear", 1}});
    game.load(scene);
    game.settle();
    // The tile is made by hand and its handler called directly, since the scene itself need not
    // have one of that name.
    game.world().create(name).add<stagetouch>().stagebutton();
    game.step();
    EXPECT_EQ(takeLines(game.eventLog()), lines) << scene << ' ' << name;
    EXPECT_EQ(game.scene(), scene);
  }
}

}  // namespace
}  // namespace tenon
