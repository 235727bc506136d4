// However carelessly a stage is played, the cell table stays true to what is on the board.
#include <random>

#include "board_fixture.h"
#include "engine/scene/viewport.h"
#include "engine/ui/hit_test.h"

namespace tenon {
namespace {

class CarelessPlay : public testing::TestWithParam<int> {
 protected:
  void act() {
    switch (random_() % 11) {
      case 0:  // a quick tap, down and up in one frame
        input().press(somePanel());
        break;
      case 1:  // a flick into the tray
        press(somePanel());
        sweep({between(0, 450), between(80, 300)}, 1);
        break;
      case 2:  // a creep, too slow to start a search
        press(somePanel());
        sweep(overBoard(), 3);
        sweep(finger_ + Vec2{between(-20, 20), between(-20, 20)}, 40);
        break;
      case 3:
        press({225, 740});
        sweep({between(150, 300), between(680, 800)}, 2);
        break;
      case 4:
        game_.store().setInt(kHadHintKey, 1);
        press(screenAt(game_, "MainCanvas/header/HintButton"));
        break;
      case 5:  // several drags between two frames
        for (int drags = 0; drags < 3; ++drags) {
          input().press(somePanel());
          input().move(overBoard());
          input().move(overBoard());
          input().release();
        }
        break;
      case 6:  // a touch that the system takes away
        press(somePanel());
        sweep(overBoard(), 3);
        input().cancel();
        break;
      case 7: {  // the screen changes under the finger
        press(somePanel());
        sweep(overBoard(), 2);
        const glm::ivec2 screen = std::exchange(game_.device().screen, {between(320, 900), between(400, 1000)});
        frame();
        input().release();
        frame();
        game_.device().screen = screen;
        break;
      }
      default:
        press(somePanel());
        sweep(overBoard(), 1 + static_cast<int>(random_() % 5));
    }
    input().release();
    // Often too few frames for a push-out to end.
    for (auto frames = 1 + random_() % 6; frames > 0; --frames) frame();
  }

  void frame() {
    game_.step();
    const Main& main = Main::in(game_.world());
    int filled = 0;
    for (int cell = 0; cell < main.cells.size(); ++cell) {
      if (main.cells.isFree(cell)) continue;
      ++filled;
      ASSERT_TRUE(hasRestingBlock(main, *main.cells.Blocklength[cell])) << "cell " << cell;
    }
    ASSERT_EQ(main.cells.clearpoint, filled);
  }

  static bool hasRestingBlock(const Main& main, const Object& cell) {
    for (const Panel& panel : main.panels.panel) {
      if (panel.obj == main.pushOut.pattern3obj || (main.objectmove && panel.obj == main.moveobject)) continue;
      for (const Object* block : panel.obj->child(0).children()) {
        if (glm::distance(block->position(), cell.position()) < 0.01f) return true;
      }
    }
    return false;
  }

  PointerQueue& input() { return game_.engine().input(); }
  float between(float low, float high) { return std::uniform_real_distribution{low, high}(random_); }
  Vec2 overBoard() { return {between(100, 350), between(380, 660)}; }

  // Half of the time the one that was last touched, which may be on its way out.
  Vec2 somePanel() {
    const StagePlayer player{game_};
    const Main& main = player.main();
    const Object& root = main.moveobject && random_() % 2
                             ? *main.moveobject
                             : player.root(1 + static_cast<int>(random_() % main.panels.size()));
    const Vec2 spot = player.screenOf(root.below("Num/num1").position());
    const bool inReach = viewportOf(game_.device().screen).contains(spot) && !hitTest(game_.world(), spot).button;
    return inReach ? spot : overBoard();
  }

  void press(Vec2 position) {
    input().press(finger_ = position);
    frame();
  }

  void sweep(Vec2 to, int frames) {
    for (; frames > 0; --frames) {
      input().move(finger_ += (to - finger_) / static_cast<float>(frames));
      frame();
    }
  }

  HeadlessGame game_;
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  Vec2 finger_{0.f};
};

TEST_P(CarelessPlay, KeepsTheCellsTrueAndTheStageSolvable) {
  Admanager::in(game_.world()).hidebannersyoki();
  // Every other stage is played on a phone that shrinks the board.
  if (GetParam() % 2 == 0) game_.device().resolution = {828, 1792};
  game_.load(kStageScene(GetParam()));
  const Main& main = Main::in(game_.world());
  for (int i = 0; i < 500 && main.Clear == Main::kPlaying && !HasFailure(); ++i) act();

  game_.step(120);
  if (main.Clear == Main::kPlaying) StagePlayer{game_}.solve();
  EXPECT_TRUE(isCleared(game_.store(), GetParam()));
  EXPECT_THAT(eventsOf(game_, Event::Kind::kError), IsEmpty());
}

// The stage's number is also the seed.
INSTANTIATE_TEST_SUITE_P(Stages, CarelessPlay, testing::Range(10, kStageCount + 1, 41));

}  // namespace
}  // namespace tenon
