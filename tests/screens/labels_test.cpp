// The stage label, on the stage header and on the clear screen.
#include "game/screens/main_canvas.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

// Checks the stage label on the header and on the clear screen, at 60 stages to a level. Stage 170
// gives (170 - 1) / 60 + 1 = 3 and (170 - 1) % 60 + 1 = 50, hence Level3-50.
TEST(StageLabel, NamesTheLevelAndTheStageWithinIt) {
  const std::map<int, std::string> labels{
      {1, "Level1-1"}, {60, "Level1-60"}, {61, "Level2-1"}, {170, "Level3-50"}, {361, "Level7-1"}, {420, "Level7-60"},
  };
  CheckedGame game;
  for (const auto& [stage, label] : labels) {
    game.enter(stage);
    EXPECT_EQ(textAt(game, kHeaderLabel), label);
    StagePlayer{game}.solve();
    EXPECT_EQ(textAt(game, kClearLabel), label);
  }
}

TEST(StageLabel, StaysInASceneThatIsNoStage) {
  CheckedGame game;
  game.enter(61);
  game.load("Level3");
  // Called by hand in a scene without a stage number, leveltext() must leave the text of stage 61.
  stageHeader(game.world()).get<MainCanvas>().leveltext();
  EXPECT_EQ(textAt(game, kHeaderLabel), "Level2-1");
}

TEST(StageLabel, OnlyAnExactNameIsAStage) {
  // 4294967297 is 2^32 + 1 and would pass for stage 1 if it wrapped round in 32 bits.
  for (const char* name : {"Stage", "Stage0", "Stage421", "Stage01", "stage1", "Stage1 ", "Stage-1", "Stage+1",
                           "Stage4294967297", "Level3", ""}) {
    EXPECT_EQ(kStageScene.numberOf(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace tenon
