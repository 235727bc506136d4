// The clear screen: its opening and its buttons.
#include "engine/ui/canvas.h"
#include "game/common/settings.h"
#include "game/screens/clear_canvas.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

constexpr const char* kNext = "ClearCanvas.NextStageButton";

// Looks the screen up anew at each call, so no reference is kept across a change of scene.
ClearCanvas& screenOf(CheckedGame& game) { return clearScreen(game.world()).get<ClearCanvas>(); }

TEST(ClearScreen, TakesThePlaceOfHeaderAndTrayBehindEachStagesBoard) {
  CheckedGame game;
  game.set({{"HadHint", 12}});
  // The second stage shows that the swap works again after a stage has already been cleared in the
  // same game.
  for (const int stage : {1, 2}) {
    game.clear(stage);
    EXPECT_FALSE(game.shows("MainCanvas"));
    EXPECT_FALSE(game.shows("underbar"));
    EXPECT_TRUE(game.shows("BannerAd"));
    EXPECT_EQ(textAt(game, kClearHints), "12");
    const auto& canvas = clearScreen(game.world()).get<Canvas>();
    // Compares addresses: the canvas must be drawn by this very camera, and at a distance that
    // puts it behind the board.
    EXPECT_EQ(&canvas.renderCamera->object(), game.world().find("Main Camera"));
    EXPECT_EQ(canvas.planeDistance, 100.f);
  }
}

TEST(ClearScreen, NextOpensTheNextStageWithoutTheBanner) {
  CheckedGame game;
  game.clear(60);
  // The event carries the number of the stage being left, 60, although the scene is already
  // Stage61 afterwards.
  EXPECT_THAT(game.linesOfTap(kNext), ElementsAre("sound 2", "ad banner.hide", "analytics Stage60NextButton"));
  EXPECT_EQ(game.scene(), "Stage61");
  EXPECT_TRUE(game.shows("MainCanvas"));
  EXPECT_FALSE(game.shows("ClearCanvas"));
  EXPECT_FALSE(game.shows("BannerAd"));
}

TEST(ClearScreen, HasNoNextAfterTheLastStageOnly) {
  CheckedGame game;
  game.clear(420);
  EXPECT_FALSE(canTap(game, kNext));
  // Clearing 419 after 420 in the same game shows that the button comes back once it has been
  // taken away.
  game.clear(419);
  tapButton(game, kNext);
  EXPECT_EQ(game.scene(), "Stage420");
}

TEST(ClearScreen, NextOutsideAStageLoadsNothingAndStillLeavesItsMarker) {
  CheckedGame game;
  // The title has no clear screen to tap, so the handler is called directly. The marker's key is
  // made from the scene's name, here "Top".
  screenOf(game).NextStageButton();
  game.step();
  EXPECT_EQ(game.scene(), "Top");
  EXPECT_EQ(game.get("TopNextButton"), 1);
}

TEST(ClearScreen, TheFreePrizeComesAtEveryThirdClearAndStaysUntilNext) {
  CheckedGame game;
  std::vector<int> shownAt;
  for (int clears = 1; clears <= 7; ++clears) {
    game.clear(1);
    EXPECT_EQ(game.get("CleardPlayCount"), clears);
    if (screenOf(game).FreePrizeButton->shown()) shownAt.push_back(clears);
    // Leaving the third clear by the levels button keeps the prize, so it is still there at the
    // fourth. Next then takes it away, the fifth has none, and the sixth earns it anew.
    tapButton(game, clears == 3 ? "ClearCanvas.LevelSelectButton" : kNext);
  }
  EXPECT_THAT(shownAt, ElementsAre(3, 4, 6));
}

TEST(ClearScreen, TheFreePrizeIsAVideoForAHint) {
  CheckedGame game;
  // Two earlier clears make the next one the third, which offers the prize.
  game.set({{"CleardPlayCount", 2}});
  game.clear(1);
  watchVideo(game, screenOf(game).FreePrizeButton->path());
  // The three hints of the first launch and the one earned by the video.
  EXPECT_EQ(textAt(game, kClearHints), "4");
}

TEST(ClearScreen, ItsLevelsButtonLeadsToTheChooser) {
  CheckedGame game;
  game.clear(1);
  // Other lines may follow the sound, since the chooser logs the screen size as it opens.
  EXPECT_THAT(game.linesOfTap("ClearCanvas.LevelSelectButton"), Contains("sound 2"));
  EXPECT_EQ(game.scene(), "LevelSelect");
  EXPECT_FALSE(game.shows("ClearCanvas"));
}

TEST(ClearScreen, ItsReviewButtonOpensThePlatformsStoreInSilence) {
  for (const auto& [platform, url] :
       {std::pair{Platform::kAndroid, kAndroidStoreUrl}, {Platform::kIos, kIosStoreUrl}}) {
    CheckedGame game{{.platform = platform}};
    game.clear(1);
    game.settle();
    // The link is the only event, so the tap makes no sound.
    EXPECT_THAT(game.linesOfTap("ClearCanvas.ReviewButton"), ElementsAre(std::string{"url "} + url));
  }
}

TEST(ClearScreen, HasNoReviewButtonWhereThereIsNoStore) {
  CheckedGame game;
  game.clear(1);
  EXPECT_FALSE(canTap(game, "ClearCanvas.ReviewButton"));
  // The button cannot be tapped here, so the handler is called directly to show that it opens no
  // link either.
  screenOf(game).ReviewButton();
  EXPECT_THAT(eventsOf(game, Event::Kind::kUrl), IsEmpty());
}

}  // namespace
}  // namespace tenon
