/*
 * Checks the arithmetic of poses: Euler angles to rotations and back, local against world
 * coordinates, and reparenting that keeps the world pose. Expected values can be worked out by
 * hand by scaling a point, then turning it, then moving it, one ancestor at a time.
 */
#include "engine/physics/rigid_body.h"
#include "engine_fixture.h"

namespace tenon {
namespace {

TEST(EulerTest, AnglesApplyAboutZThenXThenY) {
  // The combined turns tell the order apart. For {90, 0, 90}, z first takes x to y and then x
  // takes y to z; the other way round, the result would be y.
  const struct {
    Vec3 degrees, from, to;
  } cases[] = {
      {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}}, {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}}, {{90, 90, 90}, {1, 2, 3}, {1, -3, 2}},
  };
  for (const auto& turn : cases) EXPECT_THAT(fromEuler(turn.degrees) * turn.from, near(turn.to)) << turn.degrees;
}

TEST(EulerTest, AnglesComeBackWithinAFullTurnAndWithoutRollWhenUpright) {
  // Angles are reported from 0 up to 360, and a tilt past the vertical is expressed through the
  // other two, so 120 becomes {60, 180, 180}. Straight up or down, yaw and roll share one axis and
  // merge into yaw: 50 - 20 = 30 at 90, and 50 + 20 = 70 at -90.
  const struct {
    Vec3 given, reported;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},        {{10, 200, 30}, {10, 200, 30}}, {{-20, -30, -40}, {340, 330, 320}},
      {{120, 0, 0}, {60, 180, 180}}, {{90, 50, 20}, {90, 30, 0}},    {{-90, 50, 20}, {270, 70, 0}},
      {{0, 360, 0}, {0, 0, 0}},
  };
  for (const auto& turn : cases) EXPECT_THAT(toEuler(fromEuler(turn.given)), near(turn.reported)) << turn.given;
}

using TransformTest = EngineTest;

TEST_F(TransformTest, AChildIsScaledThenTurnedThenMovedAndFollowsEveryAncestor) {
  Object& top = world.create("top");
  Object& parent = createAt("parent", {1, 2, 3}, &top);
  parent.setLocalEulerAngles({0, 0, 90});
  parent.setLocalScale({2, 3, 1});
  Object& child = createAt("child", {1, 1, 1}, &parent);
  // {1, 1, 1} is scaled to {2, 3, 1}, turned to {-3, 2, 1} and moved by {1, 2, 3}.
  EXPECT_THAT(child.position(), near(-2, 4, 4));
  EXPECT_THAT(child.scale(), near(2, 3, 1));

  top.setPosition({10, 0, 0});
  EXPECT_THAT(child.position(), near(8, 4, 4));

  child.setPosition({11, 6, 3});
  child.setEulerAngles({0, 0, 120});
  // Backwards: less both ancestors' positions this is {0, 4, 0}, turned back {4, 0, 0}, and
  // divided by the scale {2, 0, 0}.
  EXPECT_THAT(child.localPosition(), near(2, 0, 0));
  EXPECT_THAT(child.localEulerAngles(), near(0, 0, 30));
}

TEST_F(TransformTest, WorldTurnsIgnoreTheOwnAxesAndTranslationsFollowThem) {
  Object& object = world.create("object");
  object.setLocalScale(Vec3{5});
  object.setEulerAngles({0, 90, 0});
  object.translate({0, 0, 2});
  // The move follows the object's own z axis, which now points along x, but ignores its scale of
  // 5.
  EXPECT_THAT(object.position(), near(2, 0, 0));

  object.rotateInWorld({0, 0, 90});
  // A turn about its own z axis would have left this direction along x.
  EXPECT_THAT((object.rotation() * Vec3{0, 0, 1}), near(0, 1, 0));
  EXPECT_THAT(object.position(), near(2, 0, 0));
}

TEST_F(TransformTest, ReparentingUnderAStretchedBarKeepsTheWorldPose) {
  Object& bar = createAt("bar", {0, -2.5f, -2}, nullptr);
  bar.setLocalScale({10, 1, 1});
  Object& panel = createAt("panel", {5, 0, 0});
  panel.setEulerAngles({0, 0, 90});
  const Object& block = createAt("block", {1, 2, 0}, &panel);

  panel.setParent(&bar);
  EXPECT_THAT(panel.localPosition(), near(0.5f, 2.5f, 2));
  // The panel's y axis lies along the bar's stretched x axis, so the factor of 0.1 that cancels
  // the stretch belongs in y.
  EXPECT_THAT(panel.localScale(), near(1, 0.1f, 1));
  EXPECT_THAT(block.position(), near(3, 1, 0));

  panel.setParent(nullptr);
  EXPECT_THAT(panel.localScale(), near(1, 1, 1));
  EXPECT_THAT(block.position(), near(3, 1, 0));
}

TEST_F(TransformTest, APanelAtAnyAngleSurvivesManyTripsThroughASlotThatCancelsTheStretch) {
  Object& bar = world.create("bar");
  bar.setLocalScale({10, 1, 1});
  Object& slot = createAt("slot", {0.18f, 0, 0}, &bar);
  // 10 * 0.1 = 1, so things in the slot have no stretch left to undo.
  slot.setLocalScale({0.1f, 1, 1});
  Object& board = createAt("board", {0, 1.8f, 0.1f});
  board.setEulerAngles({20, 35, 10});
  Object& panel = createAt("panel", {1, 1, 1});
  panel.setEulerAngles({0, 0, 30});
  const Object& block = createAt("block", {2, 0, 0}, &panel);

  // Two hundred changes of parent let even a small error in each add up until it shows.
  for (int trip = 0; trip < 100; ++trip) {
    panel.setParent(&board);
    panel.setParent(&slot);
  }
  EXPECT_THAT(block.position(), near(2.732f, 2, 1));
  EXPECT_THAT(panel.scale(), near(1, 1, 1));
}

TEST_F(TransformTest, ACentreOfMassIsInTheBodysOwnCoordinates) {
  Object& object = createAt("body", {1, 0, 0});
  object.setEulerAngles({0, 0, 90});
  auto& body = object.add<RigidBody>();
  body.centreOfMass = {2, 0, 0};
  EXPECT_THAT(body.worldCentreOfMass(), near(1, 2, 0));
}

}  // namespace
}  // namespace tenon
