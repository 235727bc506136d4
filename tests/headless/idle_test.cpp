/*
 * Checks that an idle game costs nothing: no allocations, and no new picture unless something
 * visible has changed. Each frame steps the game and offers its picture to LastPicture, which
 * tells whether it differs from the one before. The first test counts over long idle stretches,
 * the second makes one change at a time.
 */
#include <gtest/gtest.h>

#include "engine/draw/box_renderer.h"
#include "engine/ui/text.h"
#include "host/common/last_picture.h"
#include "host/headless/headless_game.h"
#include "support/heap.h"
#include "support/play.h"

namespace tenon {
namespace {

class IdleTest : public testing::Test {
 protected:
  // Runs frames as a host does, and gives the number of pictures that it would draw.
  int picturesIn(int frames) {
    int pictures = 0;
    for (int frame = 0; frame < frames; ++frame) {
      game.step();
      pictures += last.changeTo(game.engine().picture());
    }
    return pictures;
  }

  HeadlessGame game{{.platform = Platform::kAndroid}};
  LastPicture last;
};

TEST_F(IdleTest, AFrameInWhichNothingHappensAllocatesNothingAndOnlyTheTitleIsDrawnAgain) {
  constexpr int kFrames = 300;
  for (const char* scene : {"Top", "LevelSelect", "Level1", "Stage1", "Stage420"}) {
    const std::size_t beforeLoading = allocationCount();
    ASSERT_TRUE(game.load(scene));
    // Lets the scene settle and its buffers reach their final size before counting starts.
    picturesIn(kFrames);
    const std::size_t settled = allocationCount();
    // Guards against a count that never moves, with which the check below would pass for nothing.
    ASSERT_GT(settled, beforeLoading) << "the counter does not count";
    const int pictures = picturesIn(kFrames);
    EXPECT_EQ(allocationCount(), settled) << scene;
    EXPECT_EQ(pictures, std::string_view{scene} == "Top" ? kFrames : 0) << scene;
  }
}

TEST_F(IdleTest, EachChangeIsDrawnOnceInItsOwnFrame) {
  game.load("Stage1");
  picturesIn(60);
  World& world = game.world();
  // The order matters: the press holds the pause button, and the release in the next entry
  // completes the click that opens the dialog. The text changes inside its existing string, so a
  // comparison has to look at the characters.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"a text, in place", [&] { world.require(kHeaderHints).get<Text>().text[0] = '7'; }},
      {"a colour", [&] { world.require("cube0").get<BoxRenderer>().material.setColor(kEmissionProperty, kWhite); }},
      {"a move",
       [&] {
         world.require("MainCube").moveBy({0.001f, 0.f, 0.f});
       }},
      {"a held button", [&] { game.engine().input().press(screenAt(game, "PauseButton")); }},
      {"a dialog", [&] { game.engine().input().release(); }},
      {"a resize", [&] { ++game.device().screen.x; }},
      {"a lost picture", [&] { last.forget(); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    // One picture in the frame of the change, then none, shows that the change is neither late nor
    // drawn twice.
    EXPECT_EQ(picturesIn(1), 1) << name;
    EXPECT_EQ(picturesIn(5), 0) << name;
  }
}

}  // namespace
}  // namespace tenon
