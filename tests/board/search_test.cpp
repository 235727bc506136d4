// Where a dragged panel would land.
#include "board_fixture.h"

namespace tenon {
namespace {

class Search : public BoardTest {
 protected:
  // The outcome the search has stored, which outlives a call that starts no search. searchAt()
  // returns what its own call gave.
  std::string_view result() { return nameOf(main().search.buttonupstyle); }

  void fill(std::initializer_list<int> cells) {
    for (const int cell : cells) main().cells.fill(cell, kMostPanels, "");
  }

  // One search, with a panel's first block exactly at a point.
  std::string_view searchAt(int panel, Vec3 point) {
    // The order counts: parent and scale both shift the blocks, so the move that puts block 1 on
    // the point comes last.
    root(panel).setParent(main().MainCube.get());
    root(panel).setLocalScale(Vec3{1});
    root(panel).moveBy(point - block(panel, 1).position());
    main().search.childcount(main().panels[panel]);
    return nameOf(main().search.arraysort());
  }

  // One character per cell in index order, '#' where the partial fit has marked the cell: "...##"
  // marks cells 3 and 4 of five.
  std::string partialCells() {
    std::string marks;
    for (int cell = 0; cell < main().cells.size(); ++cell)
      marks += main().search.partial.pattern2blank[cell] ? '#' : '.';
    return marks;
  }
};

TEST(QuarterTurns, ApplyAboutXThenYThenZ) {
  const Vec3 p{1, 2, 3};
  // {90, 90, 90} takes (1, 2, 3) to (1, -3, 2) about x, (2, -3, -1) about y and (3, 2, -1) about
  // z. In {45, 360, 90} the first two angles leave the point alone, so just the turn about z
  // shows.
  const std::vector<std::pair<glm::ivec3, Vec3>> cases{
      {{90, 0, 0}, {1, -3, 2}},   {{180, 0, 0}, {1, -2, -3}}, {{270, 0, 0}, {1, 3, -2}},   {{0, 90, 0}, {3, 2, -1}},
      {{0, 180, 0}, {-1, 2, -3}}, {{0, 270, 0}, {-3, 2, 1}},  {{0, 0, 90}, {-2, 1, 3}},    {{0, 0, 180}, {-1, -2, 3}},
      {{0, 0, 270}, {2, -1, 3}},  {{90, 90, 90}, {3, 2, -1}}, {{45, 360, 90}, {-2, 1, 3}},
  };
  for (const auto& [angles, turned] : cases) EXPECT_EQ(rotateposition(p, angles), turned) << angles;
}

TEST_F(Search, RoundsHalvesToTheEvenNeighbour) {
  open({row(9), {{row(2)}}}, 1);  // grid x from -4 to 4
  // 2.5 goes down to 2 and 3.5 up to 4. Cell 0 lies at x = -4, so the index is x + 4.
  for (const auto& [target, x] : {std::pair{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.4999f, 2}}) {
    EXPECT_EQ(main().cells.at({target, 0, 0}), x + 4);
  }
}

TEST_F(Search, TakesTheNearestWholeFitHoweverFar) {
  open({row(8), {{row(2)}}});
  EXPECT_EQ(searchAt(1, cellAt(3) + Vec3{0.3f, 0, 0}), "pattern1");
  EXPECT_EQ(main().search.whole.mostshortblock, 3);

  // Cells 1, 6 and 7 stay free. Cell 1 is nearest but its neighbour is taken, so the two blocks go
  // to 6 and 7.
  fill({0, 2, 3, 4, 5});
  EXPECT_EQ(searchAt(1, cellAt(1)), "pattern1");
  EXPECT_EQ(main().search.whole.mostshortblock, 6);
  EXPECT_THAT(main().search.whole.furtherCells(), ElementsAre(7));
}

TEST_F(Search, TakesTheLowerIndexAtEqualDistances) {
  open({row(5), {{row(1)}}});
  fill({2});
  EXPECT_EQ(searchAt(1, cellAt(2)), "pattern1");
  EXPECT_EQ(main().search.whole.mostshortblock, 1);
}

TEST_F(Search, NeverAnchorsOnTheFarthestCell) {
  open({row(5), {{row(5)}}});
  // Five blocks fit whole only from cell 0. From cell 3 that is the farthest cell, three steps
  // away, so a partial fit over cells 3 and 4 is left. From cell 1 the farthest is cell 4, and
  // cell 0 may serve.
  EXPECT_EQ(searchAt(1, cellAt(3)), "pattern2");
  EXPECT_EQ(partialCells(), "...##");
  EXPECT_EQ(searchAt(1, cellAt(1)), "pattern1");
}

TEST_F(Search, StartsOnlyAfterAMoveOfMoreThanAHundredth) {
  open(barOfFive());
  Vec3 point = cellAt(0);
  EXPECT_EQ(searchAt(1, point), "pattern1");
  // The creep adds up to 1.8 on each axis and still starts nothing, so a point is measured against
  // the previous call's, not against the last search's.
  for (int creep = 0; creep < 200; ++creep) ASSERT_EQ(searchAt(1, point += Vec3{0.009f}), "");
  EXPECT_EQ(result(), "pattern1");
  EXPECT_EQ(searchAt(1, point + Vec3{0, 0, 0.011f}), "pattern1");
}

TEST_F(Search, SelectsTheFirstBlockNearerThanOneForAPartialFit) {
  open({row(3), {{row(4)}}}, 10);
  // Blocks stand one apart here. At -4 the last block is exactly 1 from cell 0, which is too far;
  // at -3.75 it is 0.75 away and gets selected.
  EXPECT_EQ(searchAt(1, cellAt(0) - Vec3{4, 0, 0}), "");
  EXPECT_EQ(searchAt(1, cellAt(0) - Vec3{3.75f, 0, 0}), "pattern2");
  EXPECT_EQ(partialCells(), "#..");
  EXPECT_THAT(main().search.partial.pattern2dif(), near(0.75f, 0, 0));
}

TEST_F(Search, SelectsTheFirstBlockAgainAtAPickUpAndAtEachSearch) {
  open(barOfFive());
  DropSearch& search = main().search;
  search.partial.pattern2selectnum = 2;
  player->grab(1);
  EXPECT_EQ(search.partial.pattern2selectnum, 0);

  // The selection goes back to the first block even when the search ends in a whole fit.
  search.partial.pattern2selectnum = 1;
  EXPECT_EQ(search.arraysort(), SearchResult::kWholeFit);
  EXPECT_EQ(search.partial.pattern2selectnum, 0);
}

TEST_F(Search, TriesFiveAnchorsForAPartialFitAndNoSixth) {
  open({row(7), {{{{0, 0, 0}, {0, 1, 0}}}}});
  // The panel is two blocks high and the board one, so no whole fit exists. Cells 0 to 3 are taken
  // and cell 4 is the fifth nearest; once it is filled too, the free cell 5 would be a sixth try.
  fill({0, 1, 2, 3});
  EXPECT_EQ(searchAt(1, cellAt(0)), "pattern2");
  EXPECT_EQ(partialCells(), "....#..");
  fill({4});
  // Without the shift of 0.1 the point would not have moved, and no second search would start.
  EXPECT_EQ(searchAt(1, cellAt(0) + Vec3{0.1f}), "pattern3");
}

TEST_F(Search, VariantGoesByTheNearestCell) {
  open({row(3), {{{{0, 0, 0}, {0, 1, 0}}}}});
  searchAt(1, cellAt(0));
  root(1).moveBy(cellAt(2) - cellAt(0));
  // Called directly, this adds to the marks of the search before: cell 0 is still marked when cell
  // 2 joins it.
  EXPECT_EQ(main().search.partial.pattern2blockarray(), SearchResult::kPartialFit);
  EXPECT_EQ(partialCells(), "#.#");
  // Cell 1 is free, but the nearest cell is now taken and no other is tried.
  fill({2});
  EXPECT_EQ(main().search.partial.pattern2blockarray(), SearchResult::kNoFit);
}

}  // namespace
}  // namespace tenon
