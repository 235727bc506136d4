// Every button of every screen: it can be reached, is big enough for a finger, and shows a press.
#include "engine/ui/hit_test.h"
#include "engine/ui/placement.h"
#include "game/progress/stage_touch.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

// No neighbour, banner or screen edge takes away from the 44 pixels.
void expectRoomForAFinger(World& world, const Hit& hit) {
  // Just under half of 44, so that the corners probed lie inside the button and not on its edge,
  // where rounding could decide.
  constexpr float kHalf = 21.9f;
  const Vec2 centre = placementOf(hit.button->object()).position;
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
    EXPECT_TRUE(hitTest(world, centre + corner * kHalf).button == hit.button) << hit.button->object().path();
  }
}

void expectToShowAPress(CheckedGame& game, const Hit& hit) {
  // Reads the placement anew at each call, since the press changes it.
  const auto width = [&] { return placementOf(hit.button->object()).size.x; };
  const float atRest = width();
  game.down(hit.area.centre());
  EXPECT_LT(width(), atRest) << hit.button->object().path();
  // Cancelling ends the press without a tap, so the button's action does not run and the remaining
  // hits still belong to the same screen.
  game.engine().input().cancel();
  game.step();
  EXPECT_EQ(width(), atRest) << hit.button->object().path();
}

void expectButtons(CheckedGame& game, int count) {
  game.settle();
  std::vector<Hit> buttons = reachableButtons(game.world());
  // Further tiles may be half scrolled out of sight.
  std::erase_if(buttons, [](const Hit& hit) { return kTileName.numberOf(hit.button->object().name()) > 12; });
  // Tiles above 12 have been dropped, so the count is the same on every screen size.
  EXPECT_EQ(buttons.size(), count) << "in " << game.scene();
  for (const Hit& hit : buttons) {
    expectRoomForAFinger(game.world(), hit);
    expectToShowAPress(game, hit);
  }
}

class Buttons : public testing::TestWithParam<glm::ivec2> {
 protected:
  // Android has both a store for the review button and the review prompt, which AfterAClear
  // counts.
  CheckedGame game{{.screen = GetParam(), .platform = Platform::kAndroid}};
};

TEST_P(Buttons, OfTheMenus) {
  expectButtons(game, 3);
  tapButton(game, "button.movetoLevelSelect");
  // The seven levels and one more button. Locked levels count too, since a new save opens only the
  // first.
  expectButtons(game, 1 + 7);
  tapButton(game, "button.movetoLevel1");
  // One button beside the twelve tiles that expectButtons keeps.
  expectButtons(game, 1 + 12);
}

TEST_P(Buttons, OverAStage) {
  game.enter(1);
  expectButtons(game, 2);
  tapButton(game, "headerbutton.onpause");
  expectButtons(game, 5);
  tapButton(game, "PauseCanvas.Resume");
  // This sets the held hints to 0, without which the hint button would not open the dialog.
  game.openHintDialog();
  expectButtons(game, 2);
  tapButton(game, "HintGetCanvas.GetButtonTouch");
  expectButtons(game, 1);
}

TEST_P(Buttons, AfterAClear) {
  // Five cleared stages bring up the review prompt, and two earlier clears make this one the
  // third, which adds the free prize. The prompt's two buttons are counted first, then the five of
  // the clear screen behind it.
  game.set({{"ClearPoint", 5}, {"CleardPlayCount", 2}});
  game.clear(1);
  expectButtons(game, 2);
  tapButton(game, "androidreview.ReviewNo");
  expectButtons(game, 5);
}

INSTANTIATE_TEST_SUITE_P(Screens, Buttons, testing::ValuesIn(kScreens),
                         [](const auto& screen) { return nameOf(screen.param); });

}  // namespace
}  // namespace tenon
