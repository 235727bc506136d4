// One run from the first launch to the clear of the last stage, by taps and drags alone.
#include <gmock/gmock.h>

#include "game/common/keys.h"
#include "support/heap.h"
#include "support/menus.h"
#include "support/play.h"
#include "support/stage_player.h"

namespace tenon {
namespace {

// By then each kind of screen and ad has been seen.
constexpr int kFirstStages = 10;
// The engine's lists keep the room that the largest stage needed.
constexpr std::size_t kRoomForLists = 80'000;
// A replay needs no more room, so it shows a leak of even the smallest block a stage.
constexpr int kReplays = 100;
constexpr std::size_t kAllocatorRounding = 2'000;

// The keys are there from the start, reading 0 as missing ones do, so the store's growth is not taken for a leak.
MemoryStore emptySaveOfFullSize() {
  MemoryStore save;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    save.setInt(kStageClearKey(stage), 0);
    save.setInt(nextButtonKey(kStageScene(stage)), 0);
  }
  return save;
}

class WholeGame : public testing::Test {
 protected:
  struct Footprint {
    int objects;
    std::size_t bytes;
  };

  // From the title and back to it.
  void play(int first, int last) {
    walkToStage(game, first);
    for (int stage = first; stage <= last; ++stage) {
      ASSERT_EQ(game.world().sceneName(), kStageScene(stage));
      StagePlayer{game}.solve();
      prompts += tapIfThere("androidreview.ReviewNo");
      if (stage % kFirstStages == 0) watchVideo(game, "ClearCanvas.VideoButton");
      ASSERT_EQ(tapIfThere("ClearCanvas.NextStageButton"), stage < kStageCount);
      interstitials += tapIfThere("ad.close");
    }
    walkToTitle(game);
  }

  bool tapIfThere(std::string_view button) {
    if (!canTap(game, button)) return false;
    tapButton(game, button);
    return true;
  }

  Footprint footprint() {
    game.step(kAdLoadFrames);
    EXPECT_THAT(eventsOf(game, Event::Kind::kError), testing::IsEmpty());
    game.takeEvents();
    return {game.world().objectCount(), liveHeapBytes()};
  }

  MemoryStore save = emptySaveOfFullSize();
  HeadlessGame game{save, {.screen = {390, 844}, .platform = Platform::kAndroid}};
  int prompts = 0;
  int interstitials = 0;
};

TEST_F(WholeGame, IsPlayedToItsEndAndLeavesNothingBehind) {
  ASSERT_NO_FATAL_FAILURE(play(1, kFirstStages));
  const Footprint early = footprint();
  ASSERT_NO_FATAL_FAILURE(play(kFirstStages + 1, kStageCount));
  const Footprint late = footprint();

  EXPECT_EQ(save.getInt("ClearPoint"), 420);
  EXPECT_EQ(save.getInt("HadHint"), 3 + 42);
  EXPECT_EQ(prompts, 1);
  // After stages 8 and 16, every seventh from 23 to 114, and every sixth from 120 to 414.
  EXPECT_EQ(interstitials, 2 + 14 + 50);
  EXPECT_EQ(late.objects, early.objects);
  EXPECT_LE(late.bytes, early.bytes + kRoomForLists);

  ASSERT_NO_FATAL_FAILURE(play(kStageCount - kReplays + 1, kStageCount));
  EXPECT_LE(footprint().bytes, late.bytes + kAllocatorRounding);
}

}  // namespace
}  // namespace tenon
