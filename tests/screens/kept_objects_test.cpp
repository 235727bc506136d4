// The objects that outlive scenes, and the title's copies of them.
#include "game/ads/video.h"
#include "game/screens/android_review.h"
#include "game/screens/canvas_roots.h"
#include "game/sound/sound_manager.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

// Checks that eight components remain the same objects through repeated visits to the title, that
// the title's copies of them start nothing, and that a missing one costs a single step. allOf
// gathers the components of the given types, in the order of the types, so two lists taken at
// different times can be compared directly.
template <class... Kept>
std::vector<Ref<Component>> allOf(World& world) {
  std::vector<Ref<Component>> found;
  (found.insert(found.end(), world.all<Kept>().begin(), world.all<Kept>().end()), ...);
  return found;
}

TEST(KeptObjects, AreTheSameOnesHoweverOftenTheTitleIsVisited) {
  const auto keptIn = allOf<MainCanvasObj, ClearCanvasObj, PauseCanvasObj, HintGetCanvasObj, Admanager, video,
                            SoundManager, androidreview>;
  CheckedGame game;
  const std::vector<Ref<Component>> first = keptIn(game.world());
  const int objects = game.world().objectCount();
  // One for each type listed; a copy that stayed alive would make the list longer.
  ASSERT_EQ(first.size(), 8);

  for (int visit = 0; visit < 3; ++visit) {
    walkToStage(game, 1);
    walkToTitle(game);
    EXPECT_EQ(keptIn(game.world()), first);
    EXPECT_EQ(game.world().objectCount(), objects);
  }
  // Back on the title, the kept header still carries the label of the last stage.
  EXPECT_EQ(stageHeader(game.world()).below("header/LevelText").get<Text>().text, "Level1-1");
}

TEST(KeptObjects, TheirCopiesStartNoMusicAndLoadNoAd) {
  CheckedGame game;
  tapButton(game, "button.movetoLevelSelect");
  // A copy that came to life would add a music or an ad line here.
  EXPECT_THAT(game.linesOfTap("button.Top"), ElementsAre("sound 2", "log チェック"));
}

TEST(KeptObjects, AMissingOneEndsOneStepWithAnErrorLineThatNamesIt) {
  CheckedGame game;
  game.load("Level1");
  game.world().destroy(game.world().require("Admanager"));
  // The error is the sole line: the step ends before the tile can hide the banner or make a sound.
  EXPECT_THAT(game.linesOfTap("Num1"), ElementsAre("error Missing object \"Admanager\""));
  walkToTitle(game);
  walkToStage(game, 1);
  EXPECT_EQ(game.scene(), "Stage1");
}

}  // namespace
}  // namespace tenon
