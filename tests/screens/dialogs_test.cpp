// The hint dialog and the review prompt, and what all dialogs keep a tap from.
#include "engine/physics/raycast.h"
#include "engine/scene/camera.h"
#include "engine/ui/hit_test.h"
#include "game/common/settings.h"
#include "screens/checked_game.h"

namespace tenon {
namespace {

void expectOnlyItsButtons(CheckedGame& game, const Object& dialog) {
  const std::vector<Hit> buttons = reachableButtons(game.world());
  EXPECT_THAT(buttons, Not(IsEmpty()));
  for (const Hit& hit : buttons) EXPECT_TRUE(hit.button->object().isWithin(dialog)) << hit.button->handlerName;
}

void openReviewPrompt(CheckedGame& game) {
  game.set({{"ClearPoint", 5}, {"stage1clear", 1}});
  game.clear(1);
  game.settle();
}

TEST(Dialogs, KeepTapsFromTheButtonsBehindThem) {
  for (const glm::ivec2 screen : kScreens) {
    SCOPED_TRACE(nameOf(screen));
    CheckedGame game{{.screen = screen, .platform = Platform::kAndroid}};
    game.enter(1);
    tapButton(game, "headerbutton.onpause");
    expectOnlyItsButtons(game, pausePanel(game.world()));
    tap(game, screenAt(game, "HintButton"));
    EXPECT_EQ(game.get("HadHint"), 3);
    tapButton(game, "PauseCanvas.Resume");

    game.openHintDialog();
    expectOnlyItsButtons(game, hintDialog(game.world()));
    tapButton(game, "HintGetCanvas.BatuButton");

    openReviewPrompt(game);
    expectOnlyItsButtons(game, reviewPrompt(game.world()));
  }
}

// A press that meets the tray first can lift no panel off the board.
void expectButtonsOverTray(CheckedGame& game) {
  World& world = game.world();
  for (const Hit& hit : reachableButtons(world)) {
    for (const Vec2 corner : {hit.area.min, hit.area.max}) {
      const Object* met = raycast(world, Camera::main(world).screenToRay(corner), 200.f);
      EXPECT_TRUE(met && met->isWithin(world.require("underbar"))) << hit.button->handlerName;
    }
  }
}

TEST(Dialogs, HaveTheirButtonsOverTheTray) {
  for (const glm::ivec2 screen : kScreens) {
    SCOPED_TRACE(nameOf(screen));
    CheckedGame game{{.screen = screen}};
    game.enter(1);
    tapButton(game, "headerbutton.onpause");
    expectButtonsOverTray(game);
    tapButton(game, "PauseCanvas.Resume");
    game.openHintDialog();
    expectButtonsOverTray(game);
  }
}

TEST(HintDialog, OpensWhenNoHintIsHeldAndClosesWithoutTheTapSound) {
  CheckedGame game;
  game.enter(1);
  game.set({{"HadHint", 0}});
  EXPECT_THAT(game.linesOfTap("headerbutton.hinttouch"), Contains("sound 2").Times(1));
  EXPECT_TRUE(game.shows("HintGetCanvas"));
  EXPECT_THAT(game.linesOfTap("HintGetCanvas.BatuButton"), Not(Contains("sound 2")));
  EXPECT_FALSE(game.shows("HintGetCanvas"));
}

TEST(ReviewPrompt, OpensTheStoreOrNotAndRemembersNoAnswer) {
  CheckedGame game{{.platform = Platform::kAndroid}};
  openReviewPrompt(game);
  EXPECT_THAT(game.linesOfTap("androidreview.ReviewNo"), IsEmpty());
  EXPECT_FALSE(game.shows("ReviewCanvas"));

  openReviewPrompt(game);
  EXPECT_THAT(game.linesOfTap("androidreview.Review"), ElementsAre(std::string{"url "} + kAndroidStoreUrl));
  EXPECT_FALSE(game.shows("ReviewCanvas"));
}

TEST(ReviewPrompt, AsksAtFiveClearedStagesOnAndroidUnlessInJapanese) {
  struct Case {
    int cleared;
    Platform platform;
    std::string language;
    bool asks;
  };
  const std::vector<Case> cases{
      {5, Platform::kAndroid, "en", true},     {5, Platform::kAndroid, "jam", true},
      {4, Platform::kAndroid, "en", false},    {6, Platform::kAndroid, "en", false},
      {5, Platform::kAndroid, "ja", false},    {5, Platform::kIos, "en", false},
      {5, Platform::kAndroid, "ja-JP", false}, {5, Platform::kOther, "en", false},
  };
  for (const auto& [cleared, platform, language, asks] : cases) {
    CheckedGame game{{.platform = platform, .language = language}};
    game.set({{"ClearPoint", cleared}});
    game.clear(1);
    EXPECT_EQ(game.shows("ReviewCanvas"), asks) << cleared << ' ' << static_cast<int>(platform) << ' ' << language;
  }
}

}  // namespace
}  // namespace tenon
