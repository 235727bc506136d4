// What moves on the title.
#include "game/screens/decorations.h"

#include "screens/checked_game.h"
#include "support/near.h"

namespace tenon {
namespace {

TEST(Decorations, ADriftStartsAgainFromBelowInTheFrameThatPassesTheTop) {
  // The counts fit a rise of 0.1 a frame: from -80 it takes 1600 frames to reach 80 and one more
  // to pass it. A start at 81 is already past and goes back in its first frame.
  for (const auto& [start, frames] : {std::pair{-80.f, 1601}, {0.f, 801}, {81.f, 1}}) {
    CheckedGame game;
    Object& drifter = game.world().create("Drifter");
    drifter.setLocalPosition({3.f, start, 7.f});
    drifter.add<firstmovey>();
    game.step(frames - 1);
    EXPECT_GT(drifter.localPosition().y, 79.9f) << start;
    game.step();
    // Only the height starts again; x and z keep their values.
    EXPECT_EQ(drifter.localPosition(), Vec3(3.f, -80.f, 7.f)) << start;
  }
}

TEST(Decorations, ATurnAddsADegreeAFrameAboutYAlone) {
  CheckedGame game;
  Object& turner = game.world().create("Turner");
  turner.setLocalEulerAngles({10.f, 20.f, 30.f});
  turner.add<firstrotate>();
  game.step();
  EXPECT_THAT(turner.localEulerAngles(), near(10.f, 21.f, 30.f));
  game.step(400);
  // 21 and 400 more degrees make 421, which is 61 after a full turn.
  EXPECT_THAT(turner.localEulerAngles(), near(10.f, 61.f, 30.f));
}

TEST(Decorations, TheTitleHasBoth) {
  CheckedGame game;
  EXPECT_NE(game.world().require("CenterCube").find<firstrotate>(), nullptr);
  EXPECT_NE(game.world().findComponent<firstmovey>(), nullptr);
}

}  // namespace
}  // namespace tenon
