// The level chooser, and the buttons between the menus.
#include "game/progress/button.h"
#include "game/progress/level_select.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

// Each level's count, or "-" for its lock.
std::string rowsWith(int clearPoint, const std::vector<int>& cleared, int flag = 1) {
  CheckedGame game;
  game.set({{"ClearPoint", clearPoint}});
  for (const int stage : cleared) game.set({{kStageClearKey(stage), flag}});
  tapButton(game, "button.movetoLevelSelect");

  std::string rows;
  for (const LevelSelect::Row& row : game.world().findComponent<LevelSelect>()->levels) {
    // A row without a lock object counts as open.
    const bool locked = row.Key && row.Key->shown();
    // Each row shows either its count or its lock, never both and never neither.
    EXPECT_NE(row.CleardScore->object().shown(), locked);
    if (!rows.empty()) rows += ' ';
    rows += locked ? "-" : row.CleardScore->text;
  }
  return rows;
}

TEST(Chooser, ShowsACountForEachOpenLevelAndALockForTheOthers) {
  // The clears are one total dealt out in sixties: 75 gives 60 to the first level and 15 to the
  // second. A level opens by the clear of the last stage before it, not by the total, and a flag
  // of 2 does not count as a clear.
  EXPECT_EQ(rowsWith(0, {}), "0 - - - - - -");
  EXPECT_EQ(rowsWith(59, {59}), "59 - - - - - -");
  EXPECT_EQ(rowsWith(60, {60}), "60 0 - - - - -");
  EXPECT_EQ(rowsWith(75, {60}), "60 15 - - - - -");
  EXPECT_EQ(rowsWith(420, {60, 120, 180, 240, 300, 360}), "60 60 60 60 60 60 60");
  EXPECT_EQ(rowsWith(7, {60}, 2), "7 - - - - - -");
}

TEST(Chooser, ShowsZeroForANegativeCount) {
  // Stage 120 opens level 3 while level 2 stays locked. Its share, 3 less the 120 of the levels
  // before it, is below zero and shows as 0.
  EXPECT_EQ(rowsWith(3, {120}), "3 - 0 - - - -");
  EXPECT_EQ(rowsWith(-5, {}), "0 - - - - - -");
}

TEST(Chooser, LogsTheScreenSizeAsItOpens) {
  CheckedGame game{{.screen = {375, 667}}};
  EXPECT_THAT(game.linesOfTap("button.movetoLevelSelect"), ElementsAre("sound 2", "log 375", "log 667"));
}

TEST(Chooser, ALockedLevelDoesNothingAndAnOpenOneLeadsToItsGrid) {
  CheckedGame game;
  game.load("LevelSelect");
  for (int level = 2; level <= kLevelCount; ++level) {
    const std::string grid = kLevelScene(level);
    EXPECT_THAT(game.linesOfTap("button.moveto" + grid), IsEmpty());
    EXPECT_EQ(game.scene(), "LevelSelect");

    // The last stage of the level before is the key: 60 for level 2, 360 for level 7.
    game.set({{kStageClearKey(60 * (level - 1)), 1}});
    EXPECT_THAT(game.linesOfTap("button.moveto" + grid), ElementsAre("sound 2"));
    EXPECT_EQ(game.scene(), grid);
    // The next turn taps a button of the chooser, so the grid must be left first.
    tapButton(game, "backbutton");
  }
}

TEST(Navigation, TheStarButtonOnlySounds) {
  CheckedGame game;
  game.settle();
  // Calls the handler itself, so the test depends on no button in the scene.
  game.world().findComponent<button>()->starbutton();
  game.step();
  EXPECT_THAT(takeLines(game.eventLog()), ElementsAre("sound 2"));
  EXPECT_EQ(game.scene(), "Top");
}

}  // namespace
}  // namespace tenon
