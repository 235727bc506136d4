/*
 * Checks the collision geometry from the bottom up: a ray against one turned box, two turned boxes
 * against each other, a ray cast through the world, and contacts reported frame by frame. The
 * contact tests share a panel with a trigger and a board with a collider. A Feeler on the panel
 * logs each callback, and nextFrame runs one frame and gives the lines logged since the last call.
 */
#include "engine/physics/raycast.h"
#include "engine_fixture.h"

namespace tenon {
namespace {

TurnedBox unitBox(Vec3 centre, Vec3 degrees = Vec3{0}) { return {centre, glm::mat3_cast(fromEuler(degrees))}; }

TEST(TurnedBoxTest, ARayEntersAtTheTurnedSurface) {
  const TurnedBox diamond = unitBox({0, 0, 5}, {0, 45, 0});
  // A miss becomes -1, which no real entry can equal because distances along the ray are not
  // negative.
  const auto entryAt = [&](Vec3 origin) { return entryDistance({origin, {0, 0, 1}}, diamond).value_or(-1.f); };
  // Turned by 45 degrees, the unit box points an edge at the ray, half a diagonal (0.7071) before
  // its centre. At x = 0.6 the surface has receded to 0.7071 - 0.6 = 0.1071 before the centre.
  EXPECT_NEAR(entryAt({0, 0, 0}), 5 - 0.7071f, kRounding);
  EXPECT_NEAR(entryAt({0.6f, 0, 0}), 5 - 0.1071f, kRounding);
  EXPECT_EQ(entryAt({0.72f, 0, 0}), -1) << "past the edge";
  EXPECT_EQ(entryAt({0, 0.51f, 0}), -1) << "along the top";
  EXPECT_EQ(entryAt({0, 0, 5}), -1) << "from inside";
  EXPECT_EQ(entryAt({0, 0, 7}), -1) << "from beyond";
}

TEST(TurnedBoxTest, BoxesOverlapUpToTheDistanceAtWhichTheyTouch) {
  // A unit box reaches 0.5 towards a face and 0.7071 towards an edge, and the touching distance is
  // the sum of both reaches. In the last case the edges cross at right angles, and only the axis
  // perpendicular to both separates the boxes; testing face normals alone would report an overlap.
  const struct {
    const char* meeting;
    Vec3 turnOfA, turnOfB, direction;
    float touching;
  } cases[] = {
      {"face to face", {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 1.f},
      {"edge to face", {0, 0, 0}, {0, 0, 45}, {1, 0, 0}, 1.2071f},
      {"face to edge", {0, 0, 0}, {0, 0, 45}, {0.7071f, 0.7071f, 0}, 1.2071f},
      {"edge across edge", {0, 45, 0}, {0, 0, 45}, {1, 0, 0}, 1.4142f},
  };
  for (const auto& pair : cases) {
    const TurnedBox a = unitBox(Vec3{0}, pair.turnOfA);
    // A hundredth to either side of touching must change the answer, whichever box comes first.
    const TurnedBox closer = unitBox(pair.direction * (pair.touching - 0.01f), pair.turnOfB);
    const TurnedBox further = unitBox(pair.direction * (pair.touching + 0.01f), pair.turnOfB);
    EXPECT_TRUE(overlap(a, closer) && overlap(closer, a)) << pair.meeting;
    EXPECT_FALSE(overlap(a, further) || overlap(further, a)) << pair.meeting;
  }
}

using RaycastTest = EngineTest;

TEST_F(RaycastTest, MeetsTheNearestShownColliderWithinReachOnALayerThatTakesRays) {
  const auto boxAt = [&](float z) -> Object& { return createAt("box", {0, 0, z}).add<Collider>(Vec3{1}).object(); };
  Object& middle = boxAt(5);
  Object& front = boxAt(3);
  Object& back = boxAt(9);
  const Ray ray;
  EXPECT_EQ(raycast(world, ray, 100), &front);
  // A layer without contacts still stops rays.
  front.layer = kNoContactLayer;
  EXPECT_EQ(raycast(world, ray, 100), &front);
  front.layer = kNoRayLayer;
  EXPECT_EQ(raycast(world, ray, 100), &middle);
  middle.setActive(false);
  // The back box is centred at 9, so its near face is at 8.5: within a reach of 8.6 but not of
  // 8.4. Doubling its depth brings the face to 8.
  EXPECT_EQ(raycast(world, ray, 8.6f), &back);
  EXPECT_EQ(raycast(world, ray, 8.4f), nullptr);
  back.setLocalScale({1, 1, 2});
  EXPECT_EQ(raycast(world, ray, 8.4f), &back);
}

class Feeler : public Component {
 public:
  void contactEnter(Object& other) override { log().message("enter " + other.name()); }
  void contactStay(Object& other) override { log().message("stay " + other.name()); }
  void contactExit(Object& other) override { log().message("exit " + other.name()); }
};

// A panel that touches a board.
class ContactTest : public EngineTest {
 protected:
  // Half sizes of 0.5 and 1 make the two touch at 1.5. The panel therefore starts in contact at
  // 1.4 and is apart at 1.6.
  ContactTest() {
    panel.add<Trigger>(Vec3{1});
    panel.add<Feeler>();
    board.add<Collider>(Vec3{2});
  }

  Lines nextFrame() {
    step();
    return takeLog();
  }

  const Lines entering{"enter board", "stay board"};
  const Lines staying{"stay board"};
  const Lines leaving{"exit board"};
  Object& panel = createAt("panel", {1.4f, 0, 0});
  Object& board = world.create("board");
};

TEST_F(ContactTest, EachWayOfPartingGivesOneExitAndEachReturnOneEnter) {
  // The map runs these in order of their names, so each must restore the contact for the next. The
  // other's layer returns to the one that takes no rays, which shows that contacts don't depend on
  // rays.
  const std::map<std::string, std::function<void(bool)>> partings{
      {"moving",
       [&](bool apart) {
         panel.setPosition({apart ? 1.6f : 1.4f, 0, 0});
       }},
      {"shrinking", [&](bool apart) { board.setLocalScale(Vec3{apart ? 0.5f : 1.f}); }},
      {"own layer", [&](bool apart) { panel.layer = apart ? kNoContactLayer : kDefaultLayer; }},
      {"other's layer", [&](bool apart) { board.layer = apart ? kNoContactLayer : kNoRayLayer; }},
      {"hiding itself", [&](bool apart) { panel.setActive(!apart); }},
      {"hiding the other", [&](bool apart) { board.setActive(!apart); }},
      {"adopting the other", [&](bool apart) { board.setParent(apart ? &panel : nullptr); }},
  };
  EXPECT_EQ(nextFrame(), entering);
  for (const auto& [way, setApart] : partings) {
    SCOPED_TRACE(way);
    setApart(true);
    EXPECT_EQ(nextFrame(), leaving);
    EXPECT_EQ(nextFrame(), Lines{});
    setApart(false);
    EXPECT_EQ(nextFrame(), entering);
  }
}

TEST_F(ContactTest, AContactLastsThroughReparentingAndOwnBlocksMakeNone) {
  panel.addChild("Num").addChild("block").add<Collider>(Vec3{1});
  EXPECT_EQ(nextFrame(), entering);
  // Only what hangs below the trigger's object is ignored; contact with its new parent goes on
  // without an exit or a second enter.
  panel.setParent(&board);
  EXPECT_EQ(nextFrame(), staying);
  panel.setParent(nullptr);
  EXPECT_EQ(nextFrame(), staying);
}

TEST_F(ContactTest, ContactsSeeThisFramesMovesAndRunAsEnterStayExit) {
  createAt("wall", {5, 0, 0}).add<Collider>(Vec3{1});
  nextFrame();
  // The step moves the panel within the frame, and contacts are worked out afterwards, so the wall
  // is met in that same frame.
  panel.add<Script>().every = [&] { panel.setPosition({5, 0, 0}); };
  EXPECT_EQ(nextFrame(), (Lines{"enter wall", "stay wall", "exit board"}));
}

TEST_F(ContactTest, ADestroyedObjectSaysGoodbye) {
  nextFrame();
  world.destroy(board);
  // The exit line contains the board's name, so the destroyed object must stay readable until the
  // exit is delivered.
  EXPECT_EQ(nextFrame(), leaving);
  EXPECT_EQ(nextFrame(), Lines{});
}

TEST_F(ContactTest, ASceneThatIsTornDownSendsNoExitEvenToAKeptTrigger) {
  world.keep(panel);
  nextFrame();
  world.loadScene("Empty");
  // The load doesn't take effect at once: the board still counts in this frame and is gone in the
  // next, without an exit.
  EXPECT_EQ(nextFrame(), staying);
  EXPECT_EQ(nextFrame(), Lines{});
}

}  // namespace
}  // namespace tenon
