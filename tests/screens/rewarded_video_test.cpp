// The video that earns a hint, and its retry after a failed load.
#include "game/ads/video.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

// Follows a rewarded video from the button that asks for it to the hint it pays, and a failed load
// to its retry. A video watched to its end adds one to HadHint and to the counter of the screen
// that asked, and closing it requests the next. loadsWithin covers the retries by switching the
// connection frame by frame.
constexpr const char* kFromClearScreen = "ClearCanvas.VideoButton";
constexpr const char* kFromHintDialog = "HintGetCanvas.GetButtonTouch";
constexpr int kSecond = 60;

TEST(RewardedVideo, EachOneForTheClearScreenAddsAHintToItsCount) {
  CheckedGame game;
  game.clear(1);
  // The game begins with three hints, so the first video makes four and the second five.
  for (const int hints : {4, 5}) {
    // Gives the video requested at the last close time to load.
    game.settle();
    watchVideo(game, kFromClearScreen);
    EXPECT_EQ(game.get("HadHint"), hints);
    EXPECT_EQ(textAt(game, kClearHints), std::to_string(hints));
    EXPECT_THAT(eventsOf(game, Event::Kind::kAd), ElementsAre("rewarded.show", "rewarded.load"));
    EXPECT_THAT(eventsOf(game, Event::Kind::kSound), IsEmpty());
  }
}

TEST(RewardedVideo, OneForTheHintDialogAddsToTheHeadersCountAndLeavesTheDialogOpen) {
  CheckedGame game;
  game.clear(1);
  watchVideo(game, kFromClearScreen);
  game.enter(2);
  game.openHintDialog();
  watchVideo(game, kFromHintDialog);
  EXPECT_EQ(game.get("HadHint"), 1);
  EXPECT_EQ(textAt(game, kHeaderHints), "1");
  // The dialog was opened with no hints left, so the saved count went from 0 to 1. The clear
  // screen did not ask this time, and its counter still shows the 4 of the earlier video.
  EXPECT_EQ(clearHintCounter(game.world()).below(kHintCountPath).get<Text>().text, "4");
  EXPECT_TRUE(game.shows("HintGetCanvas"));
}

TEST(RewardedVideo, ClosedEarlyItPaysNothingEvenAfterOneThatPaid) {
  CheckedGame game;
  game.clear(1);
  watchVideo(game, kFromClearScreen);
  // Closed at once, and again 5 frames before the video is over.
  for (const int frames : {0, kVideoFrames - 5}) {
    game.settle();
    tapButton(game, kFromClearScreen);
    game.step(frames);
    tapButton(game, "ad.close");
    // Lets the length of a whole video pass, in case a reward still fell due after the close.
    game.step(kVideoFrames);
    EXPECT_EQ(game.get("HadHint"), 4) << frames;
    EXPECT_THAT(eventsOf(game, Event::Kind::kAd), ElementsAre("rewarded.show", "rewarded.load"));
  }
}

TEST(RewardedVideo, TheGrantCompletesWhenTheScreenThatAskedIsHidden) {
  CheckedGame game;
  game.clear(1);
  tapButton(game, kFromClearScreen);
  // The clear screen is hidden while the video runs, yet its counter must have the new number.
  game.load("LevelSelect");
  game.step(kVideoFrames);
  EXPECT_THAT(game.linesOfTap("ad.close"), ElementsAre("ad rewarded.load"));
  EXPECT_EQ(clearHintCounter(game.world()).below(kHintCountPath).get<Text>().text, "4");
}

TEST(RewardedVideo, TheHintIsSavedEvenIfItsCounterIsGone) {
  CheckedGame game;
  game.clear(1);
  tapButton(game, kFromClearScreen);
  game.world().destroy(clearHintCounter(game.world()));
  game.step(kVideoFrames);
  EXPECT_THAT(game.linesOfTap("ad.close"), Contains(testing::StartsWith("error Missing object")));
  // The missing counter ends the step with an error, so the hint has to be saved before the
  // counter is looked up.
  EXPECT_EQ(game.get("HadHint"), 4);
}

TEST(RewardedVideo, AskingWhileNoneIsLoadedLeavesNoClaimToAReward) {
  CheckedGame game{{.offline = true}};
  game.enter(1);
  game.openHintDialog();
  EXPECT_THAT(game.linesOfTap(kFromHintDialog), Not(Contains("ad rewarded.show")));
  EXPECT_TRUE(game.shows("HintGetCanvas"));

  // Plays the part of a video that has paid and closed. A claim left over from the refused request
  // would now turn into a hint.
  video::in(game.world()).HandleRewardBasedVideoRewarded();
  video::in(game.world()).HandleRewardBasedVideoRewardedClosed();
  game.step();
  EXPECT_EQ(game.get("HadHint"), 0);
}

// The whole seconds after the launch at which a further load is requested.
std::vector<int> loadsWithin(int seconds, const std::function<bool(int frame, bool loading)>& offline) {
  CheckedGame game{{.offline = true}};
  std::vector<int> loads;
  // lastLoad starts at 0, so the load made at launch counts as under way for the first
  // kAdLoadFrames frames.
  for (int frame = 0, lastLoad = 0; frame < seconds * kSecond; ++frame) {
    game.takeEvents();
    // The caller decides before each step and is told whether a load is running, so it can make
    // just the loads fail.
    game.device().offline = offline(frame, frame < lastLoad + kAdLoadFrames);
    game.step();
    if (eventsOf(game, Event::Kind::kAd).empty()) continue;
    lastLoad = frame;
    loads.push_back(frame / kSecond);
  }
  return loads;
}

TEST(RewardedVideo, AfterAFailedLoadItLooksForAConnectionEveryThirtySeconds) {
  // The looks at 30, 60 and 90 seconds find no connection, which returns at 95; the one at 120 is
  // the first to request a load.
  EXPECT_THAT(loadsWithin(200, [](int frame, bool /*loading*/) { return frame < 95 * kSecond; }), ElementsAre(120));
}

TEST(RewardedVideo, ARetryThatFailsIsRetriedInTurn) {
  // Here the connection is gone only while a load runs: each look succeeds, its load fails, and
  // the next look follows thirty seconds on.
  EXPECT_THAT(loadsWithin(100, [](int /*frame*/, bool loading) { return loading; }), ElementsAre(30, 60, 90));
}

}  // namespace
}  // namespace tenon
