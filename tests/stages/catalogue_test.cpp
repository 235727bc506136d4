/*
 * Feeds small drawn designs to `readCatalogue` and checks the boards it makes of them, or the
 * message it throws for a damaged one.
 */
#include "stagegen/catalogue.h"

#include <gmock/gmock.h>

namespace tenon {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::ThrowsMessage;

TEST(Catalogue, StretchesADesignEvenlyAndNoFurtherThanTheScreenAllows) {
  std::vector<glm::ivec3> sizes;
  std::vector<size_t> cells;
  for (const CatalogueBoard& board : readCatalogue("board arch 1-4,1,1-4 1,2 1\n###\n#.#")) {
    sizes.push_back(boundsOf(board.cells).size);
    cells.push_back(board.cells.size());
  }
  // With outer columns w wide, the top row has 2w + 1 cells and the two legs, 2 high, have 4w: 7,
  // 13 and 19 cells for w = 1, 2, 3. The board 9 wide for w = 4 is left out, and so are unequal
  // columns.
  EXPECT_THAT(sizes, ElementsAre(glm::ivec3(3, 3, 1), glm::ivec3(5, 3, 1), glm::ivec3(7, 3, 1)));
  EXPECT_THAT(cells, ElementsAre(7, 13, 19));
}

TEST(Catalogue, KeepsOneOfBoardsThatDifferByATurn) {
  // Each side is 2 or 3, which makes eight blocks. Up to a turn, just the number of threes counts:
  // 0, 1, 2 or 3.
  EXPECT_EQ(readCatalogue("board block 2-3 2-3 2-3\n#").size(), 4U);
}

TEST(Catalogue, RejectsADamagedDesign) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"board bad 1 1\n#", "board bad 1 1: the heading needs a name and three sizes"},
      {"board bad 1 1 1\n##", "'1' does not match the picture"},
      {"board bad 1,1,1 1 1\n#.#", "the picture is not in one piece"},
      {"board bad 1,1 1 1\n.#", "the picture has an empty margin"},
      {"board bad 1,1,1 1,1 1,1\n### #..\n.#. ...", "the picture has no symmetry"},
  };
  for (const auto& damaged : cases) {
    EXPECT_THAT([&] { readCatalogue(damaged.first); }, ThrowsMessage<std::invalid_argument>(EndsWith(damaged.second)));
  }
}

}  // namespace
}  // namespace tenon
