// What the title does to a save: the first hints and the migration, each once.
#include "screens/checked_game.h"

namespace tenon {
namespace {

TEST(FirstLaunch, GrantsThreeHintsOnce) {
  MemoryStore save;
  {
    CheckedGame game{save};
    // Compares the whole store, so a key written by the title beyond these four would fail the
    // test. No tap is needed; starting the game opens the title.
    EXPECT_EQ(save.values(),
              (Values{{"HadHint", 3}, {"openfirst", 1}, {"versionupdone", 1}, {"FirebaseOkAndroid110", 1}}));
    walkToStage(game, 1);
    tapButton(game, "headerbutton.hinttouch");
    // A second visit to the title in the same run must not grant again.
    walkToTitle(game);
  }
  CheckedGame restarted{save};
  walkToStage(restarted, 1);
  // Three granted less the one spent before the restart; another grant would show here.
  EXPECT_EQ(textAt(restarted, kHeaderHints), "2");
}

TEST(Migration, MovesTheClearsOfAnOldSave) {
  struct Case {
    std::array<int, 6> before;
    std::array<int, 6> after;
  };
  constexpr std::array kStages{5, 6, 7, 117, 118, 119};
  // Stages 5, 6 and 7 pass a flag of 1 on to 117, 118 and 119, which lie 112 higher. A flag of 2
  // stays where it is, and a target that is already cleared stays cleared even when its source is
  // 0.
  const std::vector<Case> cases{
      {{1, 1, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 1}},
      {{1, 0, 2, 0, 1, 0}, {0, 0, 2, 1, 1, 0}},
      {{0, 1, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 0}},
  };
  for (const auto& [before, after] : cases) {
    MemoryStore save;
    // The save has been opened before but lacks "versionupdone", so the migration is still due.
    write(save, {{"openfirst", 1}, {"ClearPoint", 7}});
    for (std::size_t i = 0; i < kStages.size(); ++i) save.setInt(kStageClearKey(kStages[i]), before[i]);
    const CheckedGame game{save};
    for (std::size_t i = 0; i < kStages.size(); ++i) EXPECT_EQ(save.getInt(kStageClearKey(kStages[i])), after[i]) << i;
    // The count stays the same even in the last case, where two clears become one.
    EXPECT_EQ(save.getInt("ClearPoint"), 7);
  }
}

TEST(Migration, LeavesTodaysStagesFiveToSevenAloneAtLaterVisitsAndLaunches) {
  MemoryStore save;
  {
    CheckedGame game{save};
    // The title has already marked the migration as done on this new save, so these clears must
    // stay where they are.
    for (const int stage : {5, 6, 7}) game.clear(stage);
    walkToTitle(game);
  }
  CheckedGame restarted{save};
  for (const int stage : {5, 6, 7}) {
    EXPECT_TRUE(isCleared(save, stage));
    EXPECT_FALSE(isCleared(save, stage + 112));
  }
  // Clearing a stage again adds nothing, so the count stays at the three first clears.
  restarted.clear(5);
  EXPECT_EQ(save.getInt("ClearPoint"), 3);
}

}  // namespace
}  // namespace tenon
