// The analytics switch, and the two events that it lets out.
#include "screens/checked_game.h"

namespace tenon {
namespace {

// The switch is a number in the store, and only the value 1 lets events out.
constexpr const char* kSwitch = "FirebaseOkAndroid110";

struct NotingAnalytics : Analytics {
  void logSelectContent(const std::string& contentType, const std::string& itemId) override {
    sent.push_back(contentType + ' ' + itemId);
  }
  Lines sent;
};

TEST(AnalyticsSwitch, FollowsTheConnectionAtEachTitleUntilTheFirstStageIsCleared) {
  CheckedGame game;
  // Settling first drops earlier events, so the log lines returned belong to this visit. The
  // connection is set before the load, as the title looks at it while opening.
  const auto visitTitle = [&](bool offline) {
    game.settle();
    game.device().offline = offline;
    game.load("Top");
    return std::pair{game.get(kSwitch), eventsOf(game, Event::Kind::kLog)};
  };
  EXPECT_THAT(visitTitle(true), testing::Pair(0, IsEmpty()));
  EXPECT_THAT(visitTitle(false), testing::Pair(1, ElementsAre("チェック")));
  EXPECT_THAT(visitTitle(true), testing::Pair(0, IsEmpty()));
  // The switch stands at 0 when stage 1 is cleared, and from then on even a title visited online
  // leaves it there.
  game.clear(1);
  EXPECT_THAT(visitTitle(false), testing::Pair(0, IsEmpty()));
}

TEST(AnalyticsSwitch, LetsOutOnlyFirstClearsAndFirstNextsMadeWhileItIsOne) {
  NotingAnalytics analytics;
  CheckedGame game;
  game.eventLog().passAnalyticsTo(analytics);
  // Stages 1 and 2 are first cleared at 0 and 2, so their later turns at 1 come too late. Stage 3
  // is first cleared at 1 and sends both events, and its second turn sends none.
  for (const auto& [stage, value] : {std::pair{1, 0}, {2, 2}, {3, 1}, {1, 1}, {2, 1}, {3, 1}}) {
    game.set({{kSwitch, value}});
    game.clear(stage);
    tapButton(game, "ClearCanvas.NextStageButton");
  }
  EXPECT_THAT(analytics.sent, ElementsAre("StageClearAndroid110 stage3clear", "StageClearAndroid110 Stage3NextButton"));
  EXPECT_EQ(game.get("ClearPoint"), 3);
}

}  // namespace
}  // namespace tenon
