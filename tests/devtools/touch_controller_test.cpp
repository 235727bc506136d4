/*
 * Plays with the Main3 scene by pointer: a press on a tagged shape drags it, a press elsewhere
 * orbits the wall, and a release may snap the marker onto the socket. The fixture turns object
 * paths into screen points, so the cases follow the layout of the scene and hold few fixed
 * coordinates.
 */
#include "game/devtools/touch_controller.h"

#include "support/near.h"
#include "support/play.h"

namespace tenon {
namespace {

// 10 in front of the camera, on a screen 800 high.
constexpr float kPixelsPerUnit = 69.282f;

class TouchControllerTest : public testing::Test {
 protected:
  TouchControllerTest() { game.load("Main3"); }

  Object& object(std::string_view path) { return game.world().require(path); }
  Vec2 marker() { return screenAt(game, "fourcube/num1"); }
  // Where the marker touches the socket without being on it.
  Vec2 besideSocket() { return screenAt(game, "Socket") + Vec2{20, -10}; }

  // How an orbit from `start` turns the wall.
  Vec3 orbit(Vec2 start, Vec2 way) {
    const Quat before = object("Wall").rotation();
    drag(game, start, start + way, 7);
    // These extra frames after the drag would add to the turn if the wall coasted.
    game.step(5);
    // Since after = turn * before, multiplying by the inverse of the old rotation leaves the turn
    // about the world's axes.
    return toEuler(object("Wall").rotation() * glm::conjugate(before));
  }

  HeadlessGame game;
};

TEST_F(TouchControllerTest, AShapeFollowsThePointerAndStaysWhereItIsLetGo) {
  const Vec3 start = object("Draggable").position();
  const Quat wall = object("Wall").rotation();
  const Vec2 grip = screenAt(game, "fourcube/num3");
  drag(game, grip, grip + Vec2{-1, 0.5f} * kPixelsPerUnit);
  // A pointer that moves on after the release must not take the shape along.
  game.move({10, 300});
  EXPECT_THAT(object("Draggable").position() - start, near(-1, 0.5f, 0));
  EXPECT_EQ(object("Wall").rotation(), wall);
  EXPECT_EQ(textAt(game, "Readouts/tamesi.num1"), "num1");
}

TEST_F(TouchControllerTest, TheReleaseSnapsTheMarkerOntoWhatItTouches) {
  game.down(marker());
  game.move(besideSocket());
  game.step();
  EXPECT_EQ(textAt(game, "Readouts/num1hitobj"), "Socket");
  // The way from marker to socket: 20 pixels right and 10 down of it is 20 / 69.282 = 0.29 and
  // 0.14 units, with the signs reversed.
  EXPECT_EQ(textAt(game, "Readouts/num1distance"), "-0.29,  0.14,  0");
  game.up();
  EXPECT_THAT(object("fourcube/num1").position(), near(object("Socket").position()));
}

TEST_F(TouchControllerTest, AContactThatHasEndedSnapsNothing) {
  const Vec2 home = marker();
  game.down(home);
  game.move(besideSocket());
  game.move(home);
  game.up();
  EXPECT_THAT(marker(), near(home));
  EXPECT_EQ(textAt(game, "Readouts/num1hitobj"), "none");
}

TEST_F(TouchControllerTest, AContactThatWentWithItsSceneSnapsNothing) {
  const Vec2 home = marker();
  game.down(home);
  game.move(besideSocket());
  game.load("Main3");
  game.up();
  // Pressing and releasing the new marker gives a contact left over from the old scene its chance
  // to snap.
  tap(game, home);
  EXPECT_THAT(marker(), near(home));
  EXPECT_EQ(textAt(game, "Readouts/num1hitobj"), "none");
}

TEST_F(TouchControllerTest, APressOnAnythingElseOrbitsADegreeToThePixelAndDoesNotCoast) {
  // Different Euler angles can describe one rotation, so turns are compared by where they take a
  // vector. Its unequal parts show a turn about x, y or z.
  const auto turnsBy = [](Vec3 degrees) {
    return testing::ResultOf(
        [](Vec3 turn) {
          return fromEuler(turn) * Vec3{1, 2, 3};
        },
        near(fromEuler(degrees) * Vec3{1, 2, 3}));
  };
  EXPECT_THAT(orbit({30, 400}, {50, 0}), turnsBy({0, -50, 0})) << "on empty space";
  EXPECT_THAT(orbit(screenAt(game, "Socket"), {0, 20}), turnsBy({20, 0, 0})) << "on something with one ancestor";
  // Without its tag the shape is no longer draggable, so a press on its marker orbits as well.
  object("Draggable").tag = "other";
  EXPECT_THAT(orbit(marker(), {-10, 0}), turnsBy({0, 10, 0})) << "on a shape with another tag";
}

TEST_F(TouchControllerTest, WithoutATargetItTurnsItsOwnObject) {
  const auto& controller = game.world().create("Alone").add<devtools::TouchController>();
  game.step();
  EXPECT_EQ(controller.target.get(), &controller.object());
}

}  // namespace
}  // namespace tenon
