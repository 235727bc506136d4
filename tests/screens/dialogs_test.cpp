// The hint dialog and the review prompt, and what all dialogs keep a tap from.
#include "engine/scene/camera.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/placement.h"
#include "game/common/settings.h"
#include "screens/checked_game.h"
#include "support/near.h"

namespace tenon {
namespace {

void expectOnlyItsButtons(CheckedGame& game, const Object& dialog) {
  const std::vector<Hit> buttons = reachableButtons(game.world());
  // Without this check the loop below would pass on an empty list, as if the dialog had no buttons
  // to offer.
  EXPECT_THAT(buttons, Not(IsEmpty()));
  for (const Hit& hit : buttons) EXPECT_TRUE(hit.button->object().isWithin(dialog)) << hit.button->handlerName;
}

void openReviewPrompt(CheckedGame& game) {
  // Stage 1 is marked as cleared already, so clearing it again does not raise the count above the
  // five that bring up the prompt.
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
    // Taps the place where the header's hint button lies behind the panel. The count must stay at
    // the three hints of the first launch.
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

// Presses the middle and the very corners of an area, with a panel lying loose beneath the finger.
void expectSolid(CheckedGame& game, Area area, const std::string& name) {
  Main& main = Main::in(game.world());
  Object& panel = *main.panels[1].obj;
  for (const Vec2 point : {area.centre(), area.min, area.max}) {
    // Moves the panel by the gap between the world point under the finger, at depth 7, and its
    // first number, so that the number lies exactly there. Without this a press might lift nothing
    // merely because no panel was near.
    panel.moveBy(Camera::main(game.world()).screenToWorld(point, 7.f) - panel.below("Num/num1").position());
    game.down(point);
    // Either flag would mean that the press had passed through and taken hold of a panel.
    EXPECT_FALSE(main.objectmove || main.undermove) << name << " at " << point;
    // Ends the press without a tap, so the button under test does not act and the next point meets
    // the same screen.
    game.engine().input().cancel();
    game.step();
  }
}

void expectSolidButtons(CheckedGame& game) {
  for (const Hit& hit : reachableButtons(game.world())) expectSolid(game, hit.area, hit.button->handlerName);
}

TEST(Dialogs, APressOnACardOrAHeaderButtonLiftsNothingButOneBesideThemTurnsTheBoard) {
  std::vector<glm::ivec2> screens{kScreens.begin(), kScreens.end()};
  screens.emplace_back(569, 320);  // so low that a button reaches past its card
  for (const glm::ivec2 screen : screens) {
    for (const char* button : {"headerbutton.onpause", "headerbutton.hinttouch"}) {
      SCOPED_TRACE(nameOf(screen) + ' ' + button);
      CheckedGame game{{.screen = screen}};
      // With no hint held, the hint button opens its dialog instead of spending a hint.
      game.set({{"HadHint", 0}});
      game.enter(204);
      // First the header's own buttons, then, once the dialog is open, those of the dialog and its
      // card.
      expectSolidButtons(game);
      tapButton(game, button);
      expectSolidButtons(game);
      expectSolid(game, placementOf(game.world().require("Panel")).area(), "the card");

      StagePlayer player{game};
      const Quat board = player.main().MainCube->rotation();
      // The dialog is still open here, and a drag beside it must turn the board all the same.
      player.turnBoard({30, 0});
      EXPECT_NE(player.main().MainCube->rotation(), board);
    }
  }
}

TEST(HintDialog, OpensWhenNoHintIsHeldAndClosesSilently) {
  CheckedGame game;
  game.enter(1);
  game.set({{"HadHint", 0}});
  EXPECT_THAT(game.linesOfTap("headerbutton.hinttouch"), Contains("sound 2").Times(1));
  EXPECT_TRUE(game.shows("HintGetCanvas"));
  // Closing leaves no event at all, not even a sound.
  EXPECT_THAT(game.linesOfTap("HintGetCanvas.BatuButton"), IsEmpty());
  EXPECT_FALSE(game.shows("HintGetCanvas"));
}

TEST(ReviewPrompt, OpensTheStoreOrNotAndRemembersNoAnswer) {
  CheckedGame game{{.platform = Platform::kAndroid}};
  openReviewPrompt(game);
  EXPECT_THAT(game.linesOfTap("androidreview.ReviewNo"), IsEmpty());
  EXPECT_FALSE(game.shows("ReviewCanvas"));

  // Opening the prompt a second time in the same game shows that the refusal was not kept.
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
  // The language is judged by its whole first part: "ja-JP" counts as Japanese, while "jam" merely
  // begins with the same letters and is asked.
  const std::vector<Case> cases{
      {5, Platform::kAndroid, "en", true},     {5, Platform::kAndroid, "jam", true},
      {4, Platform::kAndroid, "en", false},    {6, Platform::kAndroid, "en", false},
      {5, Platform::kAndroid, "ja", false},    {5, Platform::kIos, "en", false},
      {5, Platform::kAndroid, "ja-JP", false}, {5, Platform::kOther, "en", false},
  };
  for (const auto& [cleared, platform, language, asks] : cases) {
    CheckedGame game{{.platform = platform, .language = language}};
    game.set({{"ClearPoint", cleared}});
    // The count that matters is the one before this clear. Stage 1 is new here, so a start at 4
    // ends at five and still does not ask, while a start at 5 does.
    game.clear(1);
    EXPECT_EQ(game.shows("ReviewCanvas"), asks) << cleared << ' ' << static_cast<int>(platform) << ' ' << language;
  }
}

}  // namespace
}  // namespace tenon
