/*
 * Loads the Main6 scene for each case and reads the probes either from their fields or from the
 * text objects under Readouts. Pointer input goes through the game, so the readouts change by the
 * same path as in play.
 */
#include "game/devtools/probes.h"

#include "support/near.h"
#include "support/play.h"

namespace tenon {
namespace {

class ProbesTest : public testing::Test {
 protected:
  ProbesTest() { game.load("Main6"); }

  std::string readout(const std::string& name) { return textAt(game, "Readouts/" + name); }

  HeadlessGame game;
};

TEST_F(ProbesTest, AngleWorksOutSignedAnglesAndGivesRollTheWholeTurnWhenUpright) {
  // A yaw of 200 comes back as 200 - 360 = -160. At a pitch of 90 yaw and roll share an axis, so
  // yaw reads 0 and roll takes both: 20 - 50 = -30, or 20 + 50 = 70 at -90.
  const struct {
    Quat rotation;
    Vec3 degrees;
  } cases[] = {
      {kNoRotation, {0, 0, 0}},
      {{0.5f, 0.5f, 0.5f, 0.5f}, {0, 90, 90}},
      {fromEuler({-20, 200, 30}), {-20, -160, 30}},
      {fromEuler({90, 50, 20}), {90, 0, -30}},
      {fromEuler({-90, 50, 20}), {-90, 0, 70}},
  };
  for (const auto& turn : cases) {
    Object& object = game.world().create("turned");
    object.setRotation(turn.rotation);
    const auto& probe = object.add<devtools::angle>();
    game.step();
    EXPECT_THAT((Vec3{probe.tx, probe.ty, probe.tz}), near(turn.degrees));
  }
}

TEST_F(ProbesTest, TheTiltedCubeShowsItsWorldAndLocalAnglesAndItsCentreOfMass) {
  EXPECT_EQ(readout("angle"), "-20,  45,  10");
  // This readout is not signed: a tilt of -20 appears as 340.
  EXPECT_EQ(readout("angle1"), "340,  30,  10");
  EXPECT_EQ(readout("rotatecenter"), "0.4,  0.4,  -0.4");
}

TEST_F(ProbesTest, ADragShowsInTheContactFlagAndTheHeightButTapKeepsThePress) {
  EXPECT_EQ(readout("check.enter"), "0");
  game.down(screenAt(game, "Draggable"));
  game.move(screenAt(game, "Zone"));
  game.step();
  EXPECT_EQ(readout("check.enter"), "1");
  EXPECT_EQ(readout("demo.posy"), "2.2");

  game.move({225, 400});
  game.up();
  EXPECT_EQ(readout("check.enter"), "0");
  EXPECT_EQ(readout("demo.posy"), "0");
  // The height has gone back to 0, but this still holds the place of the press.
  EXPECT_EQ(readout("tap"), "-2,  2.2,  0");
}

}  // namespace
}  // namespace tenon
