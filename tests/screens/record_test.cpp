// What a clear writes into the save.
#include <limits>

#include "game/progress/clear_point_count.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

// Checks what a clear writes into the save. The fixture gives the game a store of its own, and
// changesBy compares the store's values before and after an action, so a test names the whole set
// of keys it expects to change. The store is declared before the game, which is built on it.
class Record : public testing::Test {
 protected:
  // The keys that an action changes, with their new values.
  Values changesBy(const std::function<void()>& action) {
    const Values before = save.values();
    action();
    Values changed = save.values();
    // A key that is new counts as changed; one that the action removes would go unnoticed.
    std::erase_if(changed, [&](const auto& entry) {
      return before.contains(entry.first) && before.at(entry.first) == entry.second;
    });
    return changed;
  }

  MemoryStore save;
  CheckedGame game{save};
};

TEST_F(Record, AFirstClearMarksTheStageCountsItAndTellsOfIt) {
  game.set({{"ClearPoint", 11}, {"interstitialcount", 2}});
  EXPECT_EQ(changesBy([&] { game.clear(12); }),
            (Values{{"stage12clear", 1}, {"ClearPoint", 12}, {"interstitialcount", 3}, {"CleardPlayCount", 1}}));

  Lines lines = takeLines(game.eventLog());
  // Drops everything before the line of the clear itself. The resize then keeps that line and the
  // four after it, and would pad a shorter log with empty lines, which fail the match.
  lines.erase(lines.begin(), std::find(lines.begin(), lines.end(), "log gooooooood"));
  lines.resize(5);
  EXPECT_THAT(lines, ElementsAre("log gooooooood", "ad banner.show", "log interstitialカウントは3",
                                 "log ClearPointは12", "analytics stage12clear"));
}

TEST_F(Record, AReplayOnlyCountsThePlay) {
  // Whatever value the flag has, the stage counts as cleared before, although a tile accepts
  // nothing but 1.
  for (const int flag : {1, 2, -1}) {
    game.set({{"stage12clear", flag}, {"interstitialcount", 0}, {"CleardPlayCount", 0}});
    EXPECT_EQ(changesBy([&] { game.clear(12); }), (Values{{"interstitialcount", 1}, {"CleardPlayCount", 1}})) << flag;
    EXPECT_THAT(eventsOf(game, Event::Kind::kAnalytics), IsEmpty());
  }
}

TEST_F(Record, OutsideAStageNoStageIsMarked) {
  // Without a stage, only the count towards the next ad goes up.
  EXPECT_EQ(changesBy([&] { clearScreen(game.world()).get<ClearPointCount>().clearpointrecord(); }),
            (Values{{"interstitialcount", 1}}));
}

TEST_F(Record, ACountAtItsLimitDoesNotWrapRound) {
  constexpr int kMost = std::numeric_limits<int>::max();
  game.set({{"ClearPoint", kMost}, {"interstitialcount", kMost}, {"CleardPlayCount", kMost}});
  // One more would overflow an int, so the three counts stay as they are and are missing from the
  // changes, while the stage is still marked.
  EXPECT_EQ(changesBy([&] { game.clear(1); }), (Values{{"stage1clear", 1}}));
}

}  // namespace
}  // namespace tenon
