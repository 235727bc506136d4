// The release, the push-out and the clear.
#include "board_fixture.h"
#include "game/board/collider_check.h"

namespace tenon {
namespace {

class Drop : public BoardTest {
 protected:
  // Panel 2 stands upright, so it only ever fits in part: its first block on a cell, or its second.
  void openWithUprightPanel() { open({row(5), {{row(2)}, {{{0, 0, 0}, {0, 1, 0}}}}}); }

  // Down and up within one frame.
  void quickTap(Vec3 point) {
    // The press is queued without a frame of its own, so the panel is released before any drag
    // could find it a fit.
    game.engine().input().press(player->screenOf(point));
    game.up();
  }
};

TEST_F(Drop, OnAWholeFitSnapsAndFillsAndLiftingFreesAgain) {
  open(barOfFive());
  // The offset is small enough for the panel to fit still, and the first check shows that the
  // release takes it out again.
  drop(2, cellAt(1) + Vec3{0.2f, 0.3f, 0});
  EXPECT_THAT(block(2, 1).position(), near(cellAt(1)));
  EXPECT_EQ(filling(), ".222.");
  EXPECT_EQ(main().cells.clearpoint, 3);
  EXPECT_THAT(events(Event::Kind::kSound), ElementsAre("0", "1"));

  // Grabbing alone must free the cells. Otherwise the panel would block its own way when it is
  // dragged on.
  player->grab(2);
  EXPECT_EQ(filling(), ".....");
  EXPECT_EQ(main().cells.clearpoint, 0);
}

TEST_F(Drop, BesideTheBoardChangesNothing) {
  open(barOfFive());
  hold(1, cellAt(0));
  // Leaves from a fitting place, so the fit found there must be forgotten. The ten steps
  // afterwards would show a push-out, which must not start either.
  carry(1, cellAt(0) + Vec3{0, 2, 0});
  const Vec3 held = root(1).position();
  game.up();
  game.step(10);
  EXPECT_EQ(filling(), ".....");
  EXPECT_EQ(root(1).position(), held);
  EXPECT_THAT(events(Event::Kind::kSound), ElementsAre("0"));
}

TEST_F(Drop, OnAPartialFitIsFreedByWhicheverBlockIsSeated) {
  // On the shrunken board, cells a tenth apart are so close that the block beside the board passes for seated. Placed
  // by that block, the panel would miss one of its own cells and lie on both of its neighbour's.
  game.device().resolution = {828, 1792};
  // The cells count up the left column first, then the right. The hook's second and third blocks
  // belong on cells 0 and 1, and its first one hangs beside the board.
  const Cells square{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
  const Cells hook{{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}};
  for (const int tenths : {1, 8}) {
    open({square, {{hook}, {{square[2], square[3]}}}}, tenths);
    drop(1, cellAt(0) + Vec3{0, 2, 0});
    root(1).moveBy(cellAt(0) - block(1, 2).position());
    // Writes the table directly: cells 0 and 1 belong to panel 1, cells 2 and 3 to panel 2. The
    // empty match makes them partial fits, so the grab must find its own cells by the blocks'
    // positions.
    for (int cell = 0; cell < 4; ++cell) main().cells.fill(cell, cell < 2 ? 1 : 2, "");
    game.step();
    player->grab(1);
    EXPECT_EQ(filling(), "..##") << tenths;
    game.up();
  }
}

TEST_F(Drop, OnAPartialFitThatFillsTheBoardClearsNothing) {
  // The fourth block hangs over the end, so every cell is filled though the panel does not fit
  // whole. A full table alone must not count as a clear.
  open({row(3), {{row(4)}}});
  drop(1, cellAt(0));
  EXPECT_EQ(filling(), "###");
  EXPECT_EQ(main().Clear, Main::kPlaying);
}

TEST_F(Drop, AfterACreepLandsOnTheCellsThatItFills) {
  openWithUprightPanel();
  hold(2, cellAt(3));
  Vec2 finger = game.world().pointer().position;
  // A hundred moves of half a pixel take the finger 50 pixels to the left without one step long
  // enough to start a new search. The fit recorded at cell 3 therefore still holds at the release.
  for (int frame = 0; frame < 100; ++frame) game.move(finger += Vec2{-0.5f, 0});
  game.up();
  EXPECT_EQ(filling(), "...#.");
  EXPECT_THAT(block(2, 1).position(), near(cellAt(3)));
}

TEST_F(Drop, AfterASearchThatFoundNothingKeepsTheRecordedFit) {
  // Pulled out diagonally, this corner still touches the board's box, though none of its blocks is near a cell and its
  // only anchor is the farthest one.
  const Cells corner{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}};
  open({corner, {{corner}}});
  hold(1, cellAt(0));
  const Vec2 finger = game.world().pointer().position;
  // Shifts the finger by what two units right and two up measure on the screen, in a single move,
  // so that exactly one search runs there.
  game.move(finger + player->screenOf({2.f, 2.f, 0}) - player->screenOf({}));
  // Without this contact the release would count as beside the board, and the test would prove
  // nothing about the recorded fit.
  ASSERT_TRUE(root(1).get<collidercheck>().touchesBoard());
  game.up();
  EXPECT_EQ(filling(), "1111111");
}

TEST_F(Drop, WithoutAResultPushesThePanelOutAlongItsLongestAxis) {
  // Each pair is a local position and the first step of 0.1 from it. The axis with the largest
  // absolute value wins and keeps its sign. On a tie x goes before y and y before z: (0.1, -0.4,
  // 0.4) moves by -0.1 along y. The zero position moves along positive x.
  const std::vector<std::pair<Vec3, Vec3>> cases{{{0.3f, -0.3f, 0.1f}, {0.1f, 0, 0}},
                                                 {{0.1f, -0.4f, 0.4f}, {0, -0.1f, 0}},
                                                 {{0, 0.1f, -0.2f}, {0, 0, -0.1f}},
                                                 {{0, 0, 0}, {0.1f, 0, 0}}};
  for (const auto& [position, step] : cases) {
    open(barOfFive());
    drop(1, cellAt(1));
    // Turns the board away from the world's axes, so that the step only matches if it is taken
    // along the board's own.
    player->turnBoard({20, 10});
    root(1).setLocalPosition(position);
    quickTap(block(1, 1).position());
    EXPECT_THAT(root(1).localPosition(), near(position + step));
    game.step(60);
    EXPECT_FALSE(main().pushOut.pattern3move);
    EXPECT_FALSE(root(1).get<collidercheck>().touchesBoard());
  }
}

TEST_F(Drop, GrabbingARejectedPanelLeavesThePlacedOnesCellsFilled) {
  open(barOfFive());
  drop(2, cellAt(0));
  // Two units above the board the drop is rejected, so panel 1 fills no cells.
  drop(1, cellAt(3) + Vec3{0, 2, 0});
  // Puts its first block over cell 2, which panel 2 fills, and a little nearer to the viewer. The
  // second block is over the free cell 3, where the press can meet only panel 1. The grab must not
  // free cell 2 just because a block lies there.
  root(1).moveBy(cellAt(2) - Vec3{0, 0, 0.05f} - block(1, 1).position());
  game.step();
  game.down(player->screenOf(block(1, 2).position()));
  ASSERT_EQ(main().moveobject.get(), &root(1));
  EXPECT_EQ(filling(), "222..");
}

TEST_F(Drop, OnAFitEndsThePanelsPushOut) {
  // Panel 1 fits whole and panel 2 only in part, as both kinds of fit have to end the push-out.
  for (const int panel : {1, 2}) {
    openWithUprightPanel();
    drop(panel, cellAt(2));
    quickTap(block(panel, 1).position());
    game.down(player->screenOf(block(panel, 1).position()));
    // The press does not stop the push-out, so the release has to. If it went on, the panel would
    // leave the cells that it has just filled.
    ASSERT_TRUE(main().pushOut.pattern3move);
    game.up();
    game.step(30);
    EXPECT_EQ(filling(), panel == 1 ? "..11." : "..#..");
    EXPECT_THAT(block(panel, 1).position(), near(cellAt(2)));
  }
}

TEST_F(Drop, OnAFitLetsAnotherPanelsPushOutGoOn) {
  open(barOfFive());
  drop(2, cellAt(1));
  quickTap(block(2, 1).position());
  drop(1, cellAt(0));
  // Cell 1 was panel 2's until the tap, so this also shows that a panel on its way out no longer
  // holds its cells.
  ASSERT_EQ(filling(), "11...");
  ASSERT_TRUE(root(2).get<collidercheck>().touchesBoard());
  game.step(60);
  EXPECT_FALSE(root(2).get<collidercheck>().touchesBoard());
}

TEST_F(Drop, OnTheLastCellsClearsOnceAndSpins) {
  for (const auto& [platform, frames] : {std::pair{Platform::kAndroid, 90}, {Platform::kIos, 50}}) {
    game.device().platform = platform;
    open(barOfFive());
    drop(1, cellAt(0));
    game.step(60);
    // Drops the events of the first panel, so that the lists below hold only the grab, the fit and
    // the clear.
    game.takeEvents();
    drop(2, cellAt(2));
    EXPECT_THAT(events(Event::Kind::kSound), ElementsAre("0", "1", "3"));
    EXPECT_THAT(events(Event::Kind::kLog), ElementsAre("gooooooood", testing::StartsWith("interstitial"), "0"));
    EXPECT_THAT(main().MainCube->localScale(), near(Vec3{0.7f}));
    EXPECT_THAT(game.world().require("Confetti").eulerAngles(), near(270, 0, 0));

    game.step(frames / 2);
    // Halfway through, the board has turned 180 degrees and risen by 0.01 a frame from 1.8: to
    // 2.24 after 45 frames, or 2.04 after 25. It sinks back in the second half and ends at 1.79.
    EXPECT_THAT(main().MainCube->position(), near(0, 1.8f + 0.01f * (frames / 2 - 1), 0.1f));
    EXPECT_THAT(main().MainCube->eulerAngles(), near(0, 180, 0));
    // A tap on a placed panel during the spin must not lift it. The full table at the end proves
    // that.
    tap(game, player->screenOf(cellAt(2)));
    game.step(frames / 2 - 3);
    EXPECT_EQ(main().Clear, Main::kSpinning);
    game.step();
    EXPECT_EQ(main().Clear, Main::kSpun);
    EXPECT_THAT(main().MainCube->position(), near(0, 1.79f, 0.1f));
    EXPECT_EQ(filling(), "11222");
  }
}

}  // namespace
}  // namespace tenon
