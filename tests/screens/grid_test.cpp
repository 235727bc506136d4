// A stage grid: the colours of its tiles, and its scrolling.
#include "engine/ui/hit_test.h"
#include "engine/ui/placement.h"
#include "game/progress/stage_select.h"
#include "game/progress/stage_touch.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

// One colour for each level, found at the level's number less one.
constexpr std::array<Color, 7> kLevelColors{rgb(0, 169, 43),    rgb(115, 229, 87), rgb(255, 181, 109),
                                            rgb(255, 162, 150), rgb(90, 229, 255), rgb(150, 180, 250),
                                            rgb(90, 107, 255)};

// Holds tile numbers from 1 to 60 within one grid, not stage numbers, in rising order, as the
// comparison goes by order too.
struct TileLooks {
  std::vector<int> open;
  std::vector<int> yellowStar;
  std::vector<int> greyStar;

  bool operator==(const TileLooks&) const = default;
};

// GoogleTest finds this by its name and prints the three lists when a comparison fails.
void PrintTo(const TileLooks& looks, std::ostream* out) {
  *out << testing::PrintToString(std::tie(looks.open, looks.yellowStar, looks.greyStar));
}

TileLooks looksOf(int level, const std::vector<int>& cleared, int flag = 1) {
  CheckedGame game;
  for (const int stage : cleared) game.set({{kStageClearKey(stage), flag}});
  game.load(kLevelScene(level));

  TileLooks looks;
  for (int number = 1; number <= kStagesPerLevel; ++number) {
    const stageselect::Tile& tile = game.world().findComponent<stageselect>()->tiles[number - 1];
    // Checks that the tile at this index belongs to the object that bears this number, so array
    // and scene agree.
    EXPECT_TRUE(tile.Star->object().isWithin(game.world().require(kTileName(number))));
    EXPECT_EQ(tile.NumText->text, std::to_string(number));
    const bool open = tile.Num->color == kLevelColors[level - 1];
    // A white number and the level's colour must go together, so the colour alone can stand for an
    // open tile below.
    EXPECT_EQ(tile.NumText->color == kWhite, open);
    if (open) looks.open.push_back(number);
    // A star in neither of the two colours enters neither list.
    if (tile.Star->color == rgb(255, 241, 85)) looks.yellowStar.push_back(number);
    if (tile.Star->color == rgb(226, 226, 226)) looks.greyStar.push_back(number);
  }
  return looks;
}

TEST(GridColours, AClearGivesItsTileAStarAndOpensTheNext) {
  EXPECT_EQ(looksOf(1, {}), (TileLooks{{1}, {}, {1}}));
  EXPECT_EQ(looksOf(1, {1, 2, 3}), (TileLooks{{1, 2, 3, 4}, {1, 2, 3}, {4}}));
  // Stage 117 is tile 57 of level 2. Tiles 58 to 60 open through the clears before them, while 57
  // has its star but stays closed because 116 is not cleared.
  EXPECT_EQ(looksOf(2, {117, 118, 119}), (TileLooks{{58, 59, 60}, {57, 58, 59}, {60}}));
  EXPECT_EQ(looksOf(7, {420}), (TileLooks{{}, {60}, {}}));
  // Level 3 holds stages 121 to 180. Stage 119 opens 120 and 181 opens 182, so neither clear shows
  // in this grid.
  EXPECT_EQ(looksOf(3, {119, 181}), TileLooks{});
  EXPECT_EQ(looksOf(2, {60, 61}, 2), TileLooks{});
}

TEST(GridColours, TheLastStageOfALevelOpensTheFirstTileOfTheNextInItsColour) {
  for (int level = 2; level <= kLevelCount; ++level) {
    // Level 2 opens by stage 60, which lies in the grid before it and so leaves no yellow star
    // here.
    EXPECT_EQ(looksOf(level, {60 * (level - 1)}), (TileLooks{{1}, {}, {1}})) << level;
  }
}

TEST(GridScrolling, ADragScrollsAndDoesNotTapButATremblingTapDoes) {
  CheckedGame game;
  // Clearing stage 9 opens tile 10, so only the drag can be the reason why the first touch does
  // not enter it.
  game.set({{"stage9clear", 1}});
  game.load("Level1");
  const Vec2 start = screenAt(game, "Num10");
  drag(game, start, start + Vec2{0, 30});
  game.settle();
  // Stops here if the drag has opened a stage, since the tile looked up next would not exist
  // there.
  ASSERT_EQ(game.scene(), "Level1");

  const Vec2 scrolled = screenAt(game, "Num10");
  EXPECT_GE(scrolled.y, start.y + 29.f);
  // Starts from the tile's new place. A move of 3 and 4 is 5 pixels long and still counts as a
  // tap.
  drag(game, scrolled, scrolled + Vec2{3, 4});
  EXPECT_EQ(game.scene(), "Stage10");
}

TEST(GridScrolling, EndsWithTheLastRowAboveTheBannerAndTheFirstBelowTheHeader) {
  for (const glm::ivec2 screen : kScreens) {
    SCOPED_TRACE(nameOf(screen));
    CheckedGame game{{.screen = screen}};
    game.set({{"stage419clear", 1}});
    game.load("Level7");
    const auto areaOf = [&](const char* path) { return placementOf(game.world().require(path)).area(); };
    const auto scrollToEnd = [&](float share) {
      // Scrolls several times, so that the grid reaches its end on every screen and rests against
      // it.
      for (int scrolls = 0; scrolls < 5; ++scrolls) scrollGrid(game, share);
    };

    scrollToEnd(-0.6f);
    EXPECT_LT(areaOf("Num1").max.y, areaOf("Canvas/header").min.y);
    scrollToEnd(0.6f);
    EXPECT_GT(areaOf("Num60").min.y, areaOf("BannerAd/Card").max.y);
    // With the grid at its end, tiles have moved up beneath the header, and a touch there must not
    // find them.
    EXPECT_FALSE(hitTest(game.world(), areaOf("Canvas/header").centre()).button) << "a tile under the header";
    tapButton(game, "Num60");
    EXPECT_EQ(game.scene(), "Stage420");
  }
}

}  // namespace
}  // namespace tenon
