// A new player's first day on an Android phone, by taps and drags alone, and what is left of it the day after.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>

#include "game/common/keys.h"
#include "host/native/sqlite_store.h"
#include "native/temporary_folder.h"
#include "support/menus.h"
#include "support/play.h"
#include "support/stage_player.h"

namespace tenon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const DeviceSettings kPhone{.screen = {390, 844}, .platform = Platform::kAndroid};
// Three stages with hints, thirteen with the prompt and ads, and one last clear before the kill.
constexpr int kFirstDayClears = 17;

void clearAndGoOn(HeadlessGame& game) {
  StagePlayer{game}.solve();
  tapButton(game, "ClearCanvas.NextStageButton");
}

// One in each of the first three stages.
void spendTheFirstHints(HeadlessGame& game) {
  // A new player starts with three hints, and the header must show each one spent.
  for (const char* left : {"2", "1", "0"}) {
    tapButton(game, "headerbutton.hinttouch");
    EXPECT_EQ(textAt(game, kHeaderHints), left);
    clearAndGoOn(game);
  }
}

void earnAHint(HeadlessGame& game) {
  // With no hints left, the same button opens the offer of a video instead.
  tapButton(game, "headerbutton.hinttouch");
  watchVideo(game, "HintGetCanvas.GetButtonTouch");
  tapButton(game, "HintGetCanvas.BatuButton");
  EXPECT_EQ(textAt(game, kHeaderHints), "1");
}

void pauseAndResume(HeadlessGame& game) {
  tapButton(game, "headerbutton.onpause");
  tapButton(game, "PauseCanvas.Resume");
}

void playOnThroughPromptAndAds(HeadlessGame& game, int first, int last) {
  std::vector<int> prompts;
  std::vector<int> interstitials;
  for (int stage = first; stage <= last; ++stage) {
    ASSERT_EQ(game.world().sceneName(), kStageScene(stage));
    StagePlayer{game}.solve();
    if (canTap(game, "androidreview.Review")) {
      prompts.push_back(stage);
      tapButton(game, "androidreview.Review");
    }
    tapButton(game, "ClearCanvas.NextStageButton");
    // Looked for only after Next has been tapped, so a stage listed here is the one just left, not
    // the one being loaded.
    if (canTap(game, "ad.close")) {
      interstitials.push_back(stage);
      tapButton(game, "ad.close");
    }
  }
  EXPECT_THAT(prompts, ElementsAre(6));
  EXPECT_THAT(interstitials, ElementsAre(8, 16));
}

// A child process tells of its failures only through its error stream and the way it ends.
[[noreturn]] void dieUnlessFailed() {
  // Expectations that fail in the child don't reach the parent's results, so they are read here
  // and printed.
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  for (int index = 0; index < result.total_part_count(); ++index) {
    const testing::TestPartResult& failure = result.GetTestPartResult(index);
    std::fprintf(stderr, "line %d: %s\n", failure.line_number(), failure.message());
  }
  // Only a child without failures dies by the signal that the parent expects; otherwise the exit
  // code makes the parent's assertion fail and show the printed lines. SIGKILL can't be caught and
  // runs no destructors, so nothing gets a last chance to save.
  if (!result.Failed()) std::raise(SIGKILL);
  std::_Exit(EXIT_FAILURE);
}

// The process dies right after the frame of the last clear.
[[noreturn]] void playUntilKilled(const std::filesystem::path& folder) {
  // The store has a log of its own, so its errors are checked apart from the game's.
  EventLog storeLog;
  SqliteStore store{folder, storeLog};
  HeadlessGame game{store, kPhone};
  walkToStage(game, 1);
  spendTheFirstHints(game);
  earnAHint(game);
  pauseAndResume(game);
  playOnThroughPromptAndAds(game, 4, kFirstDayClears - 1);
  // Next is not tapped after this clear, so it must be on disk without any change of scene.
  StagePlayer{game}.solve();

  EXPECT_THAT(eventsOf(game, Event::Kind::kUrl), testing::SizeIs(1));
  EXPECT_THAT(eventsOf(game, Event::Kind::kError), IsEmpty());
  EXPECT_THAT(storeLog.valuesOf(Event::Kind::kError), IsEmpty());
  dieUnlessFailed();
}

TEST(FirstDay, EveryClearIsInPlaceAfterTheGameWasKilled) {
  const TemporaryFolder folder;
  // All play happens in the child process; the parent shares nothing with it but the folder.
  ASSERT_EXIT(playUntilKilled(folder.path()), testing::KilledBySignal(SIGKILL), "");

  EventLog storeLog;
  // A fresh store on the same folder sees only what reached the disk before the kill.
  SqliteStore store{folder.path(), storeLog};
  HeadlessGame game{store, kPhone};
  for (int stage = 1; stage <= kStageCount; ++stage) {
    // Checks the later stages too, so a clear recorded for the wrong stage is noticed.
    EXPECT_EQ(isCleared(store, stage), stage <= kFirstDayClears) << "stage " << stage;
  }
  EXPECT_EQ(store.getInt("ClearPoint"), kFirstDayClears);

  walkToStage(game, kFirstDayClears + 1);
  EXPECT_EQ(textAt(game, kHeaderLabel), "Level1-18");
  // The hint earned by the video was never spent, so it must have survived as well.
  EXPECT_EQ(textAt(game, kHeaderHints), "1");
  EXPECT_THAT(eventsOf(game, Event::Kind::kError), IsEmpty());
  EXPECT_THAT(storeLog.valuesOf(Event::Kind::kError), IsEmpty());
}

}  // namespace
}  // namespace tenon
