#include <gtest/gtest.h>

#include "host/headless/headless_game.h"
#include "support/heap.h"

namespace tenon {
namespace {

TEST(IdleTest, AFrameInWhichNothingHappensAllocatesNothing) {
  constexpr int kFrames = 300;
  HeadlessGame game{{.platform = Platform::kAndroid}};
  for (const char* scene : {"Top", "LevelSelect", "Level1", "Stage1", "Stage420"}) {
    const std::size_t beforeLoading = allocationCount();
    ASSERT_TRUE(game.load(scene));
    game.step(kFrames);
    const std::size_t settled = allocationCount();
    ASSERT_GT(settled, beforeLoading) << "the counter does not count";
    game.step(kFrames);
    EXPECT_EQ(allocationCount(), settled) << scene;
  }
}

}  // namespace
}  // namespace tenon
