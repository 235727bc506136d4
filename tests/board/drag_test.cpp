// The pointer on the board and in the tray.
#include "board_fixture.h"
#include "content/stage_data/stage_library.h"
#include "engine/scene/camera.h"
#include "game/board/collider_check.h"

namespace tenon {
namespace {

using Drag = BoardTest;

// One panel for each cell, so the count alone decides how far the tray can scroll.
StageData singleBlocks(int count) {
  StageData stage{row(count)};
  for (const glm::ivec3 cell : stage.cells) stage.panels.push_back({{cell}});
  return stage;
}

// Panel 1 is placed first, so the turn has to carry a panel on the board, one in the tray and both
// silhouettes along with the board.
TEST_F(Drag, OnEmptySpaceTurnsEverythingAlike) {
  open(barOfFive());
  drop(1, cellAt(0));
  player->turnBoard({30, 0});
  EXPECT_THAT(main().MainCube->eulerAngles(), near(0, 330, 0));
  player->turnBoard({0, 90});

  // The board's x axis went 30 degrees away from the viewer, and then down with the quarter turn.
  for (const char* name : {"MainCube", "panel1obj", "panel2obj", "panel1blankobj", "panel2blankobj"}) {
    // The first turn takes x to (0.866, 0, 0.5), and the second takes that z of 0.5 to a y of
    // -0.5. It holds only if the second turn is about the world's x axis: about the object's own,
    // the result would stay (0.866, 0, 0.5).
    EXPECT_THAT(game.world().require(name).rotation() * Vec3(1, 0, 0), near(0.866f, -0.5f, 0)) << name;
  }
}

TEST_F(Drag, SwitchesThePanelsStateAtTheTrayLine) {
  open(barOfFive());
  const Vec3 resting = root(2).position();
  // Screen y grows upwards, so line - 1 is in the tray and line + 1 is over the board.
  const float line = screenAt(game, "underline").y;
  const Vec2 start = player->screenOf(resting);
  game.down(start);
  EXPECT_THAT(events(Event::Kind::kSound), ElementsAre("0"));
  game.move({start.x, line - 1});
  EXPECT_TRUE(main().resize->inTray(2));
  // The silhouette's cubes are gone while the panel is held, even inside the tray. They come back
  // only after the release below.
  EXPECT_EQ(game.world().find("panel2blankobj/blankcube"), nullptr);

  game.move({start.x, line + 1});
  EXPECT_EQ(root(2).parent(), main().MainCube.get());
  EXPECT_NEAR(root(2).position().z, 0, kRounding);
  EXPECT_THAT(root(2).scale(), near(1, 1, 1));
  EXPECT_EQ(std::pair(root(2).layer, block(2, 3).layer), std::pair(2, 0));
  EXPECT_FALSE(main().undermove);

  // The 200 pixels sideways prove that a release in the tray returns the panel to its resting
  // place and does not leave it under the finger.
  game.move({start.x + 200, line - 1});
  EXPECT_EQ(root(2).parent()->name(), "panel2");
  EXPECT_EQ(std::pair(root(2).layer, block(2, 3).layer), std::pair(8, 8));
  game.up();
  EXPECT_THAT(root(2).position(), near(resting));
  EXPECT_NE(game.world().find("panel2blankobj/blankcube"), nullptr);
}

TEST_F(Drag, AnywhereInASlotPicksItsPanelUnlessItIsOnTheBoard) {
  open(barOfFive());
  const Vec3 centre = root(2).position();
  // The corners lie 0.88 from the centre along both axes, mostly outside the panel's three blocks,
  // so the slot itself must answer the press.
  for (const Vec3 corner : {Vec3{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}}) {
    tap(game, player->screenOf(centre + corner * 0.88f));
    EXPECT_EQ(main().moveobject.get(), &root(2));
  }
  drop(2, cellAt(2));
  // With its panel on the board, the empty slot picks nothing, and the press goes to scrolling the
  // tray instead.
  game.down(player->screenOf(centre));
  EXPECT_FALSE(main().moveobject);
  EXPECT_TRUE(main().undermove);
}

TEST_F(Drag, PicksAPlacedPanelThroughEmptyCells) {
  open(barOfFive());
  drop(1, cellAt(0));
  // The quarter turn points the row's x axis at the viewer, so the empty cells 2 to 4 stand in
  // front of panel 1. The press has to pass through them.
  player->turnBoard({-90, 0});
  game.down(player->screenOf(cellAt(1)));
  EXPECT_EQ(main().moveobject.get(), &root(1));
  EXPECT_EQ(filling(), ".....");
}

TEST_F(Drag, ScrollsTheTrayStrictlyBetweenItsLimits) {
  // Six panels fit without scrolling, and each further pair, even if only begun, adds 1.8: 7 and 8
  // panels stop at -1.8, 9 and 10 at -3.6.
  for (const auto& [panels, limit] : {std::pair{6, 0.f}, {7, -1.8f}, {8, -1.8f}, {9, -3.6f}, {10, -3.6f}}) {
    open(singleBlocks(panels));
    drag(game, {440, 20}, {10, 20}, 430);
    const float x = main().underbar->position().x;
    EXPECT_NEAR(x, limit, 0.02f) << panels;
    // The tray comes within 0.02 of its limit but never reaches it, except where the limit is 0
    // and it cannot move at all.
    EXPECT_TRUE(limit == 0.f || x > limit);

    // The first frame of a scroll only takes its starting point.
    tap(game, {100, 20});
    EXPECT_EQ(main().underbar->position().x, x);
  }
  // Starts the tray beyond its right end. The first call to follow only takes the starting point,
  // so it needs the second to bring x back to 0.
  main().underbar->setPosition({2, 0, 0});
  TrayScroll scroll;
  for (int frame = 0; frame < 2; ++frame) scroll.follow(*main().underbar, 10, {});
  EXPECT_THAT(main().underbar->position(), near(0, -2.5f, -1.82f));
}

TEST_F(Drag, TracksContactsByTheScenesName) {
  const Tweak tagBoard = [](World& world) { world.require("MainCube").tag = "Cube"; };
  // Of these names, only MyStage leaves a contact in colList. Shape1 still fills the cells without
  // one, while Main3 fills nothing.
  for (const auto& [scene, expected] : {std::pair{"MyStage", "11..."}, {"Shape1", "11..."}, {"Main3", "....."}}) {
    open(barOfFive(), 8, tagBoard, scene);
    drop(1, cellAt(0));
    EXPECT_EQ(filling(), expected) << scene;
    EXPECT_EQ(root(1).get<collidercheck>().colList.empty(), std::string_view{scene} != "MyStage");
  }
}

// Two enters and one exit leave one entry for the board, because each of its contacts is counted.
// Panel 2 is entered once however often it is reported, so a single exit removes it.
TEST_F(Drag, CountsEachContactWithTheBoardAndAnyOtherOnce) {
  open(barOfFive());
  auto& tracker = root(1).get<collidercheck>();
  for (Object* other : {main().MainCube.get(), &root(2)}) {
    tracker.contactEnter(*other);
    tracker.contactEnter(*other);
    tracker.contactExit(*other);
  }
  EXPECT_THAT(tracker.colList, ElementsAre(main().MainCube));
}

TEST_F(Drag, LeavesTheTraysPanelsInsideTheirSlotsAtAnyAngle) {
  // Every thirteenth stage is a sample that keeps the test short, and the twelve uneven turns
  // bring the blocks' corners into many directions.
  for (int stage = 1; stage <= kStageCount; stage += 13) {
    open(stageData(stage));
    for (int turn = 0; turn < 12; ++turn) {
      player->turnBoard({47, 29});
      for (const Panel& panel : main().panels.panel) {
        const Vec3 centre = panel.obj->position();
        // A slot reaches 0.9 from its panel's centre on each side, compared on the screen because
        // the perspective moves corners that are nearer or farther.
        const Area slot{player->screenOf(centre - Vec3{0.9f, 0.9f, 0}), player->screenOf(centre + Vec3{0.9f, 0.9f, 0})};
        if (centre.x > 2.f) continue;  // not on the screen yet
        for (const Object* cube : panel.obj->child(0).children()) {
          for (int i = 0; i < 8; ++i) {
            // The three bits of i choose the corner: 5 gives (1, 0, 1), hence (0.5, -0.5, 0.5)
            // times the edge.
            const Vec3 corner = (Vec3{glm::ivec3{i & 1, i >> 1 & 1, i >> 2}} - 0.5f) * cube->get<BoxRenderer>().edge;
            ASSERT_TRUE(slot.contains(player->screenOf(cube->localToWorld() * glm::vec4{corner, 1}))) << stage;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tenon
