// The ads that the game draws itself.
#include "engine/ui/hit_test.h"
#include "engine/ui/placement.h"
#include "game/ads/video.h"
#include "screens/checked_game.h"
#include "support/near.h"

namespace tenon {
namespace {

// Checks the ads the game draws itself: a banner that comes unasked, and an interstitial and a
// video that Admanager and video bring on request. The tests start an ad, then probe it from
// outside by what can be tapped and what lands in the event log. expectAllInputTaken serves both
// full-screen ads; it wants one just requested inside a stage and closes it before it returns.
TEST(HouseBanner, ComesAfterAMomentAtTheBottomInItsStandardSize) {
  for (const glm::ivec2 screen : kScreens) {
    CheckedGame game{{.screen = screen}};
    EXPECT_FALSE(game.shows("BannerAd"));
    game.settle();
    const Area card = placementOf(game.world().require("BannerAd/Card")).area();
    EXPECT_THAT(card.size(), near(320, 50));
    EXPECT_THAT(card.centre(), near(screen.x / 2.f, 25));
  }
}

TEST(HouseBanner, StaysAwayIfItWasHiddenOrDestroyedWhileItLoaded) {
  // Both calls come before settle(), while no banner shows yet, so the banner must not turn up
  // once its time has come.
  for (const auto operation : {&Admanager::hidebannersyoki, &Admanager::destroybannersyoki}) {
    CheckedGame game;
    (Admanager::in(game.world()).*operation)();
    game.settle();
    EXPECT_FALSE(game.shows("BannerAd"));
  }
}

TEST(HouseBanner, KeepsAPressFromTheTilesBeneathIt) {
  CheckedGame game;
  game.load("Level1");
  game.settle();
  const Vec2 tile = screenAt(game, "Num1");
  const Vec2 onBanner = screenAt(game, "BannerAd/Card") + Vec2{40, 0};
  tap(game, onBanner);
  // The drag runs 200 upwards from the banner; if it got through to the grid, Num1 would no longer
  // be at the place noted before.
  drag(game, onBanner, onBanner + Vec2{0, 200});
  EXPECT_THAT(takeLines(game.eventLog()), IsEmpty());
  EXPECT_EQ(screenAt(game, "Num1"), tile);
}

TEST(HouseAds, NoneLoadsWhileOffline) {
  CheckedGame game{{.offline = true}};
  game.settle();
  // Both full-screen ads are requested as well, after settle() has given the banner its time.
  Admanager::in(game.world()).interstitialshow();
  video::in(game.world()).pushAds();
  game.step();
  EXPECT_FALSE(game.shows("BannerAd"));
  EXPECT_FALSE(canTap(game, "ad.close"));
}

void expectAllInputTaken(CheckedGame& game) {
  const StagePlayer player{game};
  const Quat board = player.main().MainCube->rotation();
  const Vec2 screen = game.device().screen;
  // The one button within reach is the ad's cross. On a failure ASSERT leaves this helper only,
  // and the calling test goes on.
  ASSERT_THAT(reachableButtons(game.world()), testing::SizeIs(1));
  game.settle();

  tap(game, screenAt(game, "PauseButton"));
  drag(game, player.screenOf(player.root(1).position()), screen / 2.f);
  // Starting points as fractions of the screen: 0.01 and 0.99 lie at the very edges, about 11
  // pixels in on a width of 1080.
  for (const Vec2 start : {Vec2{0.5f, 0.8f}, Vec2{0.01f, 0.7f}, Vec2{0.99f, 0.2f}}) {
    drag(game, start * screen, screen / 2.f);
  }
  EXPECT_THAT(takeLines(game.eventLog()), IsEmpty());
  EXPECT_EQ(player.main().MainCube->rotation(), board);

  // Closing makes no sound and gives the pause button back, so the helper can be run again on the
  // same game.
  tapButton(game, "ad.close");
  EXPECT_THAT(eventsOf(game, Event::Kind::kSound), IsEmpty());
  EXPECT_TRUE(canTap(game, "headerbutton.onpause"));
}

TEST(HouseAds, AFullScreenAdTakesAllInputEvenInTheMarginsOfAWideScreen) {
  for (const glm::ivec2 screen : kScreens) {
    SCOPED_TRACE(nameOf(screen));
    CheckedGame game{{.screen = screen}};
    game.enter(1);
    // Counted before the first ad, so at the end both ads must have removed whatever they created.
    const int objects = game.world().objectCount();
    Admanager::in(game.world()).interstitialshow();
    expectAllInputTaken(game);
    video::in(game.world()).pushAds();
    expectAllInputTaken(game);
    game.settle();
    EXPECT_EQ(game.world().objectCount(), objects);
  }
}

TEST(HouseAds, TheSecondTapOfADoubleTapOnTheCrossDoesNothing) {
  for (const glm::ivec2 screen : kScreens) {
    // Frames between the taps, and how far the second slips sideways: at once on the same spot, 8
    // frames later 12 to the left, 27 frames later 20 to the left.
    for (const auto& [frames, slip] : {std::pair{0, 0.f}, {8, -12.f}, {27, -20.f}}) {
      SCOPED_TRACE(testing::Message() << nameOf(screen) << ", " << frames << " frames apart");
      CheckedGame game{{.screen = screen}};
      game.enter(1);
      Admanager::in(game.world()).interstitialshow();
      const Vec2 cross = placeOfButton(game.world(), "ad.close").value();
      const Vec2 second = cross + Vec2{slip, 0.f};
      tap(game, cross);
      // Drops the events of the first tap, so that the check for sounds below sees those of the
      // second alone.
      game.takeEvents();
      game.step(frames);
      game.down(second);
      EXPECT_FALSE(game.world().pointer().pressed);
      // The second press is held for kAdLoadFrames before its release, so a late release must do
      // nothing either.
      game.step(kAdLoadFrames);
      game.up();
      EXPECT_THAT(eventsOf(game, Event::Kind::kSound), IsEmpty());
      EXPECT_EQ(game.get("HadHint"), 3);

      // The hint bulb lies where the cross was. The count of 3 above proves that the double tap
      // spared it, and this tap, spending one hint, proves that it could have been hit.
      tap(game, second);
      EXPECT_EQ(game.get("HadHint"), 2) << "a later tap reaches the bulb";
    }
  }
}

TEST(HouseVideo, CountsFiveSecondsDown) {
  CheckedGame game;
  game.settle();
  video::in(game.world()).pushAds();
  game.step();
  // The first step shows 5, and every 60 steps after it take one off. HasSubstr allows other text
  // around the digit.
  for (const char* seconds : {"5", "4", "3", "2", "1"}) {
    EXPECT_THAT(textAt(game, "RewardedAd/Countdown"), testing::HasSubstr(seconds));
    game.step(60);
  }
}

}  // namespace
}  // namespace tenon
