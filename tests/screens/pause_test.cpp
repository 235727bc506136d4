// The pause panel.
#include "game/screens/pause_canvas.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

// Opens the pause panel by its button and by a direct call of onpause(), and leaves it by Resume
// or for one of the two menus. The menu test also covers a stage that is cleared while the panel
// is open.
TEST(Pause, OpensAndResumesWithATap) {
  CheckedGame game;
  game.enter(1);
  EXPECT_THAT(game.linesOfTap("headerbutton.onpause"), ElementsAre("sound 2"));
  EXPECT_TRUE(game.shows("PauseCanvas"));
  EXPECT_THAT(game.linesOfTap("PauseCanvas.Resume"), ElementsAre("sound 2"));
  EXPECT_FALSE(game.shows("PauseCanvas"));

  game.world().findComponent<PauseCanvas>()->onpause();
  EXPECT_TRUE(game.shows("PauseCanvas"));
}

TEST(Pause, LeavesForAMenuWithTheBannerAndNothingOfTheStage) {
  for (const auto& [button, scene] : {std::pair{"PauseCanvas.Level", "LevelSelect"}, {"PauseCanvas.Top", "Top"}}) {
    for (const bool clearedUnderIt : {false, true}) {
      SCOPED_TRACE(testing::Message() << button << ", cleared " << clearedUnderIt);
      CheckedGame game;
      game.enter(1);
      // The card covers the tray, so the last panel waits beside the board.
      StagePlayer player{game};
      const int last = player.main().panels.size();
      // Places every panel but the last, so that a single move is left to clear the stage.
      for (int panel = 1; panel < last; ++panel) player.place(panel);
      player.grab(last);
      player.carryTo({-2.6f, -0.4f, 0.f});
      game.up();
      tapButton(game, "headerbutton.onpause");
      // Placing the last panel now brings up the clear screen beneath the pause panel, so leaving
      // has two screens to put away besides the header.
      if (clearedUnderIt) player.place(last);
      EXPECT_EQ(game.shows("ClearCanvas"), clearedUnderIt);

      // The order of the two lines is left open, and other lines may stand among them.
      EXPECT_THAT(game.linesOfTap(button), testing::IsSupersetOf({"ad banner.show", "sound 2"}));
      EXPECT_EQ(game.scene(), scene);
      for (const char* screen : {"PauseCanvas", "MainCanvas", "ClearCanvas"})
        EXPECT_FALSE(game.shows(screen)) << screen;
    }
  }
}

}  // namespace
}  // namespace tenon
