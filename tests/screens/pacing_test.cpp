// When Next brings an interstitial.
#include "screens/checked_game.h"

namespace tenon {
namespace {

// Checks when Next brings an interstitial. In the cases the count must be a multiple of 8 at 16
// stages cleared, of 7 at 17 and 115, and of 6 at 116; a count of 0 is due at 17 and 116 but not
// at 16.
TEST(Pacing, FollowsTheClearsSinceTheLastAdAndTheStagesCleared) {
  struct Case {
    int cleared;
    int count;
    bool due;
  };
  const std::vector<Case> cases{
      {16, 8, true},   {16, 16, true}, {16, 12, false}, {16, 7, false}, {16, 0, false},
      {17, 7, true},   {17, 14, true}, {17, 0, true},   {17, 8, false}, {115, 7, true},
      {115, 6, false}, {116, 6, true}, {116, 12, true}, {116, 0, true}, {116, 7, false},
  };
  for (const auto& [cleared, count, due] : cases) {
    SCOPED_TRACE(testing::Message() << cleared << " cleared, count " << count);
    CheckedGame game;
    game.clear(1);
    // Set after the clear, because a clear raises these counts itself.
    game.set({{"ClearPoint", cleared}, {"interstitialcount", count}});
    tapButton(game, "ClearCanvas.NextStageButton");
    EXPECT_EQ(canTap(game, "ad.close"), due);
    EXPECT_EQ(game.get("interstitialcount"), due ? 0 : count);
    EXPECT_EQ(game.scene(), "Stage2");
  }
}

TEST(Pacing, LogsTheCountFromBeforeTheAd) {
  CheckedGame game;
  game.set({{"interstitialcount", 7}});
  // The clear turns 7 into 8, which is due. The log line shows that 8, although the ad sets the
  // count back to 0.
  game.clear(1);
  EXPECT_THAT(game.linesOfTap("ClearCanvas.NextStageButton"),
              ElementsAre("sound 2", "ad banner.hide", "ad interstitial.show", "log interstitialカウントは8",
                          "log interstitialshow", "analytics Stage1NextButton"));
}

TEST(Pacing, AnAdThatDidNotLoadIsSkippedAndTheNextOneShows) {
  CheckedGame game{{.offline = true}};
  for (const bool loaded : {false, true}) {
    game.set({{"interstitialcount", 7}});
    game.clear(1);
    // The connection returns after the first clear, too late for the first Next but in time for
    // the second. The count drops to 0 both times, so a skipped ad is not made up for.
    game.device().offline = false;
    tapButton(game, "ClearCanvas.NextStageButton");
    EXPECT_EQ(canTap(game, "ad.close"), loaded);
    EXPECT_EQ(game.get("interstitialcount"), 0);
  }
}

}  // namespace
}  // namespace tenon
