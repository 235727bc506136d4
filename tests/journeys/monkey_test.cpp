// A seeded monkey on all screens. Whatever it does, there is no error line, no clear is lost, and buttons lead back to
// the title.
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "engine/ui/hit_test.h"
#include "game/common/keys.h"
#include "game/common/overlays.h"
#include "support/menus.h"
#include "support/play.h"
#include "support/stage_player.h"

namespace tenon {
namespace {

constexpr int kSeeds = 6;
constexpr int kPranks = 2500;

// Upright phones and tablets, on which the scripted player can play.
constexpr std::array<glm::ivec2, 5> kUprightScreens{{{320, 568}, {390, 844}, {360, 900}, {450, 800}, {768, 1024}}};
constexpr std::array<glm::ivec2, 4> kOddScreens{{{667, 375}, {1920, 1080}, {500, 500}, {280, 1000}}};
constexpr std::array kPlatforms{Platform::kAndroid, Platform::kIos, Platform::kOther};

// A store that fails the test as soon as progress is taken back.
class WatchfulStore : public MemoryStore {
 public:
  void setInt(const std::string& key, int value) override {
    if (kStageClearKey.numberOf(key) || key == kClearPointKey) {
      EXPECT_GE(value, getInt(key)) << key;
    }
    MemoryStore::setInt(key, value);
  }

  int clearedStages() const {
    int cleared = 0;
    for (int stage = 1; stage <= kStageCount; ++stage) cleared += isCleared(*this, stage);
    return cleared;
  }
};

class Monkey {
 public:
  Monkey(HeadlessGame& game, int seed) : game_(game), random_(seed) {}

  void playPrank() {
    struct Prank {
      int weight;
      void (Monkey::*play)();
    };
    static constexpr std::array<Prank, 12> kRepertoire{{
        {30, &Monkey::tapAButton},
        {10, &Monkey::tapAnywhere},
        {14, &Monkey::dragAnywhere},
        {14, &Monkey::dragOutOfTray},
        {8, &Monkey::scrabble},
        {4, &Monkey::resize},
        {2, &Monkey::pullThePlug},
        {3, &Monkey::wait},
        {6, &Monkey::look},
        {4, &Monkey::solve},
        {4, &Monkey::goPlaying},
        {1, &Monkey::goHome},
    }};
    int lot = below(100);
    const Prank* prank = kRepertoire.data();
    while ((lot -= prank->weight) >= 0) ++prank;
    (this->*prank->play)();
  }

  void goHome() {
    letGo();
    walkToTitle(game_);
  }

  // The handlers of the buttons that it has aimed at.
  const std::set<std::string>& tapped() const { return tapped_; }

 private:
  // The library's distributions differ from one implementation to the next; this does not.
  int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  float between(float low, float high) { return glm::mix(low, high, static_cast<float>(below(1001)) / 1000.f); }
  Vec2 pointIn(Vec2 low, Vec2 high) {
    return Vec2{between(low.x, high.x), between(low.y, high.y)} * Vec2{game_.device().screen};
  }
  // A mouse can also leave the window.
  Vec2 anywhere() { return pointIn(Vec2{-0.05f}, Vec2{1.05f}); }
  PointerQueue& input() { return game_.engine().input(); }

  Vec2 aButton() {
    const std::vector<Hit> buttons = reachableButtons(game_.world());
    if (buttons.empty()) return anywhere();
    const Hit& hit = buttons[below(buttons.size())];
    tapped_.insert(hit.button->handlerName);
    return hit.area.centre();
  }

  void tapAButton() { tap(game_, aButton()); }
  void tapAnywhere() { tap(game_, anywhere()); }
  void dragAnywhere() { dragFrom(anywhere(), Vec2{-0.05f}, Vec2{1.05f}); }
  void dragOutOfTray() { dragFrom(pointIn({0.1f, 0.1f}, {0.9f, 0.4f}), {0.3f, 0.5f}, {0.7f, 0.8f}); }

  // It ends in a release, in a cancelled touch, or with the finger still down for the next prank.
  void dragFrom(Vec2 from, Vec2 low, Vec2 high) {
    const Vec2 to = pointIn(low, high);
    const int steps = 1 + below(8);
    game_.down(from);
    for (int step = 1; step <= steps; ++step) game_.move(glm::mix(from, to, static_cast<float>(step) / steps));
    const int ending = below(8);
    if (ending == 0) input().cancel();
    if (ending > 1) input().release();
    game_.step();
  }

  // Several events arrive within one frame.
  void scrabble() {
    for (int events = 2 + below(6); events > 0; --events) {
      const int kind = below(8);
      if (kind < 3) input().press(kind == 0 ? anywhere() : aButton());
      if (kind == 3) input().move(anywhere());
      if (kind == 4) input().cancel();
      if (kind > 4) input().release();
    }
    game_.step();
  }

  void resize() {
    game_.device().screen =
        below(3) == 0 ? kOddScreens[below(kOddScreens.size())] : kUprightScreens[below(kUprightScreens.size())];
  }

  // It is offline for a third of the time.
  void pullThePlug() { game_.device().offline = below(3) == 0; }
  // At times long enough to earn a hint, or for a failed load to be tried again.
  void wait() { game_.step(canTap(game_, "ad.close") ? kVideoFrames : below(8) == 0 ? 900 : below(60)); }

  void look() {
    const DrawList& picture = game_.engine().picture();
    for (const BoxDraw& box : picture.boxes) ASSERT_TRUE(std::isfinite(glm::determinant(box.model) + box.model[3].x));
    for (const FlatDraw& flat : picture.overlay) ASSERT_TRUE(std::isfinite(flat.position.x + flat.position.y));
  }

  // Whatever mess the board is in. A dialog's card covers the tray, so that goes first.
  void solve() {
    letGo();
    const std::optional<int> stage = kStageScene.numberOf(game_.world().sceneName());
    if (!stage || Main::in(game_.world()).Clear != Main::kPlaying || canTap(game_, "ad.close")) return;
    game_.device().screen = kUprightScreens[below(kUprightScreens.size())];
    for (const char* close : {"HintGetCanvas.BatuButton", "PauseCanvas.Resume"}) {
      if (canTap(game_, close)) tapButton(game_, close);
    }
    StagePlayer{game_}.solve();
    ASSERT_TRUE(clearScreen(game_.world()).shown()) << "stage " << *stage;
    ASSERT_TRUE(isCleared(game_.store(), *stage));
  }

  // Left to chance, it would seldom get past the locked tiles.
  void goPlaying() {
    letGo();
    if (kStageScene.numberOf(game_.world().sceneName())) return;
    goHome();
    walkToStage(game_, std::min(game_.store().getInt(kClearPointKey) + 1, kStageCount));
  }

  // Lifts the finger, and waits until the events that are still queued have been dealt out.
  void letGo() {
    input().cancel();
    game_.step(30);
  }

  HeadlessGame& game_;
  std::mt19937 random_;
  std::set<std::string> tapped_;
};

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, BreaksNothing) {
  const int seed = GetParam();
  WatchfulStore save;
  HeadlessGame game{save, {.platform = kPlatforms[seed % kPlatforms.size()]}};
  // The first starts afresh, the others further and further on; the last reaches the end of the game.
  const int clearedBefore = seed % kSeeds * (kStageCount - 5) / (kSeeds - 1);
  for (int stage = 1; stage <= clearedBefore; ++stage) save.setInt(kStageClearKey(stage), 1);
  save.setInt(kClearPointKey, clearedBefore);

  Monkey monkey{game, seed};
  for (int prank = 0; prank < kPranks; ++prank) {
    SCOPED_TRACE("prank " + std::to_string(prank) + " in " + game.world().sceneName());
    ASSERT_NO_THROW(monkey.playPrank());
    ASSERT_THAT(eventsOf(game, Event::Kind::kError), testing::IsEmpty());
    ASSERT_FALSE(HasFailure());
    game.takeEvents();
  }
  monkey.goHome();

  EXPECT_EQ(save.getInt(kClearPointKey), save.clearedStages());
  EXPECT_GT(save.clearedStages(), clearedBefore);
  EXPECT_THAT(monkey.tapped(), testing::IsSupersetOf({"ClearCanvas.NextStageButton", "PauseCanvas.Resume", "ad.close",
                                                      "HintGetCanvas.BatuButton", "stagetouch.stagebutton"}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, kSeeds));

}  // namespace
}  // namespace tenon
