// The layouts for screens taller than 19.4 : 9.
#include "engine/ui/placement.h"
#include "game/common/tall_screen.h"
#include "screens/checked_game.h"
#include "support/near.h"

namespace tenon {
namespace {

// Compares the layouts of tall screens with those of a screen just below the bound. 2340 / 1080 is
// 2.167 and 2280 / 1080 is 2.111, on either side of 19.4 / 9 = 2.156. expectLayout opens the same
// screen in a game of each kind and checks the header and its parts row by row.
const DeviceSettings kTall{.screen = {1080, 2340}};
const DeviceSettings kNearlyTall{.screen = {1080, 2280}};

// The path is appended to the header's own, so an empty one stands for the header itself.
struct Row {
  const char* path;
  Vec2 position;
  std::optional<Vec2> size;  // as the scene made it, unless given
};

void expectLayout(const std::function<void(CheckedGame&)>& open, const std::string& header,
                  const std::vector<Row>& rows) {
  CheckedGame tall{kTall};
  CheckedGame plain{kNearlyTall};
  open(tall);
  open(plain);
  for (const Row& row : rows) {
    const Object& object = tall.world().require(header + row.path);
    const Vec2 sceneSize = plain.world().require(header + row.path).get<Rect>().size;
    EXPECT_EQ(object.localPosition(), Vec3(row.position, 0.f)) << row.path;
    EXPECT_EQ(object.get<Rect>().size, row.size.value_or(sceneSize)) << row.path;
  }
  // The header must stand elsewhere on the plain screen; a layout applied to both would otherwise
  // pass.
  EXPECT_NE(plain.world().require(header).localPosition(), tall.world().require(header).localPosition());
  for (CheckedGame* game : {&tall, &plain}) {
    // In either layout the header's upper edge meets the top of the screen, to within one unit.
    EXPECT_NEAR(placementOf(game->world().require(header)).area().max.y, game->device().screen.y, 1.f);
  }
}

TEST(TallLayouts, DoublePrecisionDecidesAtTheBound) {
  // On paper 2328 / 1080, 3104 / 1440 and 1552 / 720 all equal 19.4 / 9, yet only the first is not
  // tall: rounding in double precision decides. The expected values pin that down, so a rewritten
  // comparison can fail here.
  EXPECT_FALSE(isTall({1080, 2328}));
  EXPECT_TRUE(isTall({1080, 2329}));
  EXPECT_TRUE(isTall({1440, 3104}));
  EXPECT_TRUE(isTall({720, 1552}));
  EXPECT_FALSE(isTall({2340, 1080}));
}

TEST(TallLayouts, OfTheClearScreenFromTheFrameOfTheClear) {
  expectLayout([](CheckedGame& game) { game.clear(1); }, "ClearCanvasObj/ClearCanvas/Panel/header",
               {{"", {0, 716}, Vec2{1500, 170}},
                {"/line", {0, -85}, Vec2{1500, 5}},
                {"/LevelText", {-243, -41}, Vec2{300, 100}},
                {"/Hint", {279, -20}, Vec2{100, 100}}});
}

TEST(TallLayouts, OfTheChooser) {
  expectLayout(
      [](CheckedGame& game) { game.load("LevelSelect"); }, "Canvas/header",
      {{"", {0, 297}, Vec2{500, 90}}, {"/line", {0, -45}, Vec2{800, 3}}, {"/back", {-130, -13}}, {"/Text", {0, -13}}});
}

TEST(TallLayouts, OfAGrid) {
  const auto open = [](CheckedGame& game) {
    game.load("Level4");
    // This runs for both games, so the expected scale follows from each one's own screen.
    const float scale = isTall(game.device().screen) ? 0.9f : 1.f;
    EXPECT_EQ(game.world().require("Canvas/ScrollView/Content").localScale(), Vec3(scale, scale, 1.f));
  };
  expectLayout(open, "Canvas/header",
               {{"", {0, 297}, Vec2{500, 90}},
                {"/Image", {0, -45}, Vec2{800, 3}},
                {"/backbutton", {-130, -13}},
                {"/Text", {0, -13}}});
}

TEST(TallLayouts, TheTitleShrinksOnceAtEachVisit) {
  CheckedGame tall{kTall};
  CheckedGame plain{kNearlyTall};
  // Dividing by the plain game's scale leaves the factor for tall screens, whatever scale the
  // scene gave the object.
  const auto shrink = [&](const char* name) {
    return tall.world().require(name).localScale() / plain.world().require(name).localScale();
  };
  for (int visit = 0; visit < 2; ++visit) {
    // Shrinking again in a later step or at the second visit would show as 0.9 * 0.9 = 0.81.
    tall.step(3);
    EXPECT_THAT(shrink("TitleText"), near(0.9f, 0.9f, 1.f));
    EXPECT_THAT(shrink("CenterCube"), near(0.9f, 0.9f, 0.9f));
    tall.load("Top");
  }
}

}  // namespace
}  // namespace tenon
