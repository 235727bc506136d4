// What the board controller reads from its scene, and which scenes it refuses.
#include "board_fixture.h"
#include "support/heap.h"

namespace tenon {
namespace {

using SetUpStep = BoardTest;

TEST_F(SetUpStep, FloorsGridCoordinatesInSinglePrecision) {
  // 0.7f is a little under 0.7, so ten times it floors to 6 in double precision but rounds to 7 in
  // single. Likewise -0.1f would give -2 instead of -1. The last case, -0.25f, tells flooring (-3)
  // from cutting off (-2).
  const std::vector<std::pair<float, int>> cases{{0.7f, 7},   {0.9f, 9},  {2.3f, 23},  {-0.1f, -1},
                                                 {-0.3f, -3}, {0.25f, 2}, {-0.25f, -3}};
  open({row(7), {{row(7)}}}, 8, [&](World& world) {
    // The tweak overwrites the positions that the spacing gave, so each cell carries one case on
    // all three axes.
    for (int i = 0; i < 7; ++i) world.require("MainCube").child(i).setLocalPosition(Vec3{cases[i].first});
  });
  for (int i = 0; i < 7; ++i) EXPECT_EQ(main().cells.cube[i].grid, glm::ivec3{cases[i].second});
}

TEST_F(SetUpStep, StagesOfAnySpacingCanBeCleared) {
  StageData stage{row(4),
                  {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {90, 180, 270}}, {row(2, 2), {0, 90, 0}}, {row(3, 1, 1)}}};
  // The second row gets indices 4 to 7, after the first row's 0 to 3.
  for (const glm::ivec3 cell : row(4, 0, 1)) stage.cells.push_back(cell);
  for (const int tenths : {1, 2, 3, 6, 7, 8, 13}) {
    open(stage, tenths);
    // Each panel's first block goes to the named cell: panel 1 covers 0, 1 and 4, panel 2 covers 2
    // and 3, panel 3 covers 5 to 7. Read by index, that is "11221333".
    for (const auto& [panel, cell] : {std::pair{1, 0}, {2, 2}, {3, 5}}) drop(panel, cellAt(cell));
    EXPECT_EQ(filling(), "11221333") << tenths;
    EXPECT_EQ(main().Clear, Main::kSpinning);
  }
}

TEST_F(SetUpStep, ShrinksOnThreeResolutionsOnly) {
  // Width and height must match as a pair: neither a listed size turned on its side nor the width
  // of one with the height of another shrinks the board.
  const std::vector<std::pair<glm::ivec2, float>> cases{
      {{828, 1792}, 0.9f}, {{1242, 2688}, 0.9f}, {{1125, 2436}, 0.9f}, {{1792, 828}, 1.f}, {{1125, 2688}, 1.f}};
  for (const auto& [resolution, scale] : cases) {
    // The resolution has to be in place before open(), since the scales are set while the scene is
    // set up.
    game.device().resolution = resolution;
    open(barOfFive());
    EXPECT_THAT(main().MainCube->localScale(), near(Vec3{scale}));
    EXPECT_THAT(main().underbar->localScale(), near(10 * scale, scale, scale));
  }
}

TEST_F(SetUpStep, HasTheLastWordOverAMarker) {
  open(barOfFive(), 8, [](World& world) { world.create("Marker").add<Maincubecount>(); });
  player->solve();
  EXPECT_EQ(main().Clear, Main::kSpinning);
}

TEST_F(SetUpStep, RefusesAMalformedStageByName) {
  // An inactive object counts as missing during set-up, so hiding one is enough to have its name
  // reported.
  const auto hiding = [](const char* path) { return [path](World& world) { world.require(path).setActive(false); }; };
  struct Case {
    StageData stage;
    Tweak tweak;
    std::string fault;
  };
  const std::vector<Case> cases{
      {barOfFive(), hiding("answerobj"), "\"answerobj\""},
      {barOfFive(), hiding("MainCube"), "\"MainCube\""},
      {barOfFive(), hiding("underline"), "\"underline\""},
      {barOfFive(), hiding("panel2blankobj"), "\"panel2blankobj\""},
      {barOfFive(), [](World& world) { world.require("panel2obj/Num/num2").setParent(nullptr); }, "Num/num2"},
      {barOfFive(), [](World& world) { Main::in(world).Confetti = {}; }, "Confetti"},
      {{row(125), {{row(2)}}}, {}, "more than 124 cells"},
      {{row(11), {{row(11)}}}, {}, "\"panel1obj\" has more than 10 blocks"},
  };
  for (const Case& malformed : cases) {
    open(malformed.stage, 8, malformed.tweak);
    EXPECT_THAT(events(Event::Kind::kError), testing::Contains(testing::HasSubstr(malformed.fault)));

    // Empties the log of the set-up's errors, so that what follows shows just what the input
    // causes. A refused board must take a drag and a button press without reporting a new error.
    game.takeEvents();
    drag(game, {80, 280}, {225, 520});
    tapButton(game, "headerbutton.hinttouch");
    EXPECT_THAT(events(Event::Kind::kError), IsEmpty()) << malformed.fault;
    EXPECT_THAT(events(Event::Kind::kSound), ElementsAre("2")) << malformed.fault;
  }
}

TEST_F(SetUpStep, AcceptsTheLargestBoard) {
  // Exactly at both limits, 124 cells and 10 blocks; one more of either is refused in the test
  // above.
  open({row(124), {{row(10)}}});
  EXPECT_THAT(events(Event::Kind::kError), IsEmpty());
  EXPECT_EQ(main().cells.maincubecount, 124);
}

TEST(IdleFrame, WithPanelsOnTheBoardAllocatesNothing) {
  HeadlessGame game;
  game.load("Stage420");
  StagePlayer player{game};
  for (int panel = 1; panel <= 8; ++panel) player.place(panel);
  // A first second's worth of frames lets the work set off by placing the panels finish, so that
  // the count covers idle frames alone.
  game.step(60);
  const std::size_t before = allocationCount();
  game.step(60);
  EXPECT_EQ(allocationCount(), before);
}

}  // namespace
}  // namespace tenon
