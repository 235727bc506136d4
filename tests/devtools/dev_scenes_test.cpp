/*
 * Runs the developers' scenes and the Unlock scene in a headless game and checks what they leave
 * behind: the scene name, the events and the saved numbers. Cases that must not see each other's
 * events or saves build a new HeadlessGame per turn of their loop. Unlock does its writing during
 * the load itself, so its save is compared without a step in between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/common/keys.h"
#include "game/common/overlays.h"
#include "game/progress/stage_touch.h"
#include "support/play.h"
#include "support/stage_player.h"

namespace tenon {
namespace {

using testing::AnyOf;
using testing::IsEmpty;
using testing::Not;

TEST(DevScenesTest, EachOpensWithoutAnErrorLineEvenStraightFromAStage) {
  for (const char* scene : {"Stage", "Shape1", "Main3", "Main6", "Unlock"}) {
    HeadlessGame game;
    // Going through Stage1 first means each scene is entered from a stage and not from a fresh
    // game.
    game.load("Stage1");
    ASSERT_TRUE(game.load(scene));
    game.step(10);
    EXPECT_THAT(eventsOf(game, Event::Kind::kError), IsEmpty()) << scene;
    // The header has to be shown exactly where an object named Main exists, so both a missing and
    // a surplus header fail.
    EXPECT_EQ(stageHeader(game.world()).shown(), game.world().find("Main") != nullptr) << scene;
  }
}

TEST(DevScenesTest, NoSceneOfThePlayersHasAButtonToThem) {
  HeadlessGame game;
  for (const char* scene : {"Top", "LevelSelect", "Level1", "Stage1"}) {
    game.load(scene);
    for (const Button* button : game.world().all<Button>()) {
      EXPECT_THAT(button->handlerName,
                  Not(AnyOf("button.movetoStage", "button.movetoMain", "button.movetoMain2", "shape1.toshape1")));
    }
  }
}

TEST(DevScenesTest, TheButtonsOfMain6LeadOnWithoutASoundAndTheStarOnlySounds) {
  const struct {
    const char *handler, *scene;
    std::size_t sounds;
  } cases[] = {{"button.movetoStage", "Stage", 0},
               {"button.movetoMain", "Main6", 0},
               {"button.movetoMain2", "Main3", 0},
               {"shape1.toshape1", "Shape1", 0},
               {"button.starbutton", "Main6", 1}};
  // A tap may leave Main6, so each button gets its own game. The star is the one that stays and
  // makes a sound.
  for (const auto& button : cases) {
    HeadlessGame game;
    game.load("Main6");
    tapButton(game, button.handler);
    EXPECT_EQ(game.world().sceneName(), button.scene);
    EXPECT_EQ(eventsOf(game, Event::Kind::kSound).size(), button.sounds) << button.handler;
  }
}

TEST(DevScenesTest, BothStagesCanBeClearedAndLeaveNoRecord) {
  for (const char* scene : {"Stage", "Shape1"}) {
    SCOPED_TRACE(scene);
    HeadlessGame game;
    game.load(scene);
    StagePlayer{game}.solve();
    game.step(200);
    EXPECT_TRUE(clearScreen(game.world()).shown());
    EXPECT_EQ(game.store().getInt(kClearPointKey), 0);
    EXPECT_THAT(eventsOf(game, Event::Kind::kError), IsEmpty());
  }
}

TEST(UnlockTest, WritesItsKeysAndNoOther) {
  MemoryStore save;
  HeadlessGame game{save};
  // 9 differs from the 3 expected below, which proves that Unlock overwrites the value and does
  // not merely fill in a missing one.
  save.setInt("HadHint", 9);
  // Taken after the game was built, so whatever that wrote itself is not blamed on the scene.
  std::map<std::string, int> expected = save.values();
  expected["HadHint"] = 3;
  expected["ClearPoint"] = 420;
  for (int stage = 1; stage <= 420; ++stage) expected["stage" + std::to_string(stage) + "clear"] = 1;

  game.load("Unlock");
  EXPECT_EQ(save.values(), expected);
}

TEST(UnlockTest, EveryLevelAndTileIsOpenAfterAVisitToTheTitle) {
  HeadlessGame game;
  game.load("Unlock");
  tapButton(game, "Title");
  ASSERT_EQ(game.world().sceneName(), "Top");

  for (int level = 1; level <= kLevelCount; ++level) {
    game.load("LevelSelect");
    EXPECT_EQ(textAt(game, kLevelScene(level) + "/Score/Count"), "60");
    tapButton(game, kLevelScene(level));
    ASSERT_EQ(game.world().sceneName(), kLevelScene(level));
    for (int tile = 1; tile <= kStagesPerLevel; ++tile) {
      game.load(kLevelScene(level));
      // Calling the handler directly keeps the tile's place on the screen out of the test. The
      // step then lets the requested scene load.
      game.world().require(kTileName(tile)).get<Button>().handler();
      game.step();
      // Tiles count from 1 within their level, while stages count on through all levels.
      EXPECT_EQ(game.world().sceneName(), kStageScene(stagesBefore(level) + tile));
    }
  }
}

}  // namespace
}  // namespace tenon
