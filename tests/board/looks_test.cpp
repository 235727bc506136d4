// The preview and the hints.
#include "board_fixture.h"

namespace tenon {
namespace {

class Looks : public BoardTest {
 protected:
  // Gives the log lines of the request.
  std::vector<std::string> askForHint() {
    // Throws away earlier events, so the result holds the lines of this tap alone.
    game.takeEvents();
    tapButton(game, "headerbutton.hinttouch");
    return events(Event::Kind::kLog);
  }
  int hintsHeld() { return game.store().getInt(kHadHintKey); }
  bool dialogIsOpen() { return game.world().find("HintGetCanvas") != nullptr; }
};

TEST_F(Looks, PreviewFollowsTheFitAndGoesWhenThePanelLeaves) {
  open(barOfFive());
  hold(2, cellAt(0));
  EXPECT_EQ(colours(), "222..");
  carry(2, cellAt(1));
  EXPECT_EQ(colours(), ".222.");
  player->carryToTray();
  EXPECT_EQ(colours(), ".....");
}

TEST_F(Looks, HighlightStaysAfterADropUntilTheNextPreview) {
  open(barOfFive());
  drop(1, cellAt(0));
  EXPECT_EQ(colours(), "11...");
  hold(2, cellAt(2));
  // Panel 1 still lies on cells 0 and 1, but the new preview replaces its highlight.
  EXPECT_EQ(colours(), "..222");
}

TEST_F(Looks, HintLiesBeneathThePreviewForTheRestOfTheStage) {
  open(barOfFive());
  EXPECT_THAT(askForHint(), ElementsAre("panel1pos", "panel1"));
  EXPECT_EQ(colours(), "11...");
  hold(2, cellAt(1));
  // The preview covers the hint on cell 1, while cell 0 keeps showing it. Once the panel has gone,
  // both shine for panel 1 again.
  EXPECT_EQ(colours(), "1222.");
  carry(2, cellAt(0));
  player->carryToTray();
  EXPECT_EQ(colours(), "11...");
}

TEST_F(Looks, HintGoesToTheFirstPanelWithMissingCellsAndOnlyToThose) {
  open(barOfFive());
  drop(1, cellAt(1));
  // Takes away the highlight that the drop left on cells 1 and 2, so only the hint's colours are
  // seen.
  main().looks.cubenormalcolor();
  askForHint();
  EXPECT_EQ(colours(), "1....");
  EXPECT_THAT(askForHint(), ElementsAre("panel1pos", "panel1", "panel2pos", "panel2", "hintcube2color == 0"));
  // Panel 1 belongs on cells 0 and 1 but lies on 1 and 2. Cell 1 holds the right panel and needs
  // no hint, while cell 2 holds the wrong one and counts as missing for panel 2.
  EXPECT_EQ(colours(), "1.222");
  EXPECT_EQ(textAt(game, kHeaderHints), "1");

  // With nothing left to show, the walk passes both panels and costs no hint.
  EXPECT_THAT(askForHint(), ElementsAre("panel1pos", "panel1", "panel2pos", "panel2"));
  EXPECT_EQ(hintsHeld(), 1);
}

TEST_F(Looks, WithoutHintsTheDialogOpensInstead) {
  open(barOfFive());
  // Zero opens the dialog, but a negative count does not. Neither shows a hint.
  for (const int held : {-1, 0}) {
    game.store().setInt(kHadHintKey, held);
    EXPECT_THAT(askForHint(), ElementsAre("panel1pos", "panel1"));
    EXPECT_EQ(dialogIsOpen(), held == 0);
    EXPECT_EQ(hintsHeld(), held);
    EXPECT_EQ(colours(), ".....");
  }
}

TEST_F(Looks, WalkEndsAtTheTenthPanelAtTheLatest) {
  // An emptied solution gives no panel anything to show, so only the limit can end the walk: two
  // log lines for each of ten panels make 20.
  open(barOfFive(), 8, [](World& world) { static_cast<Solution&>(world.require("answerobj").get<answer>()) = {}; });
  EXPECT_THAT(askForHint(), testing::SizeIs(20));
  EXPECT_EQ(hintsHeld(), 3);
}

TEST_F(Looks, SteppedWalkStopsAfterAPanelWithNothingToShow) {
  open(barOfFive());
  drop(1, cellAt(0));
  // In this mode each request looks at one panel. The first stops at panel 1, already in place,
  // and the next goes on to panel 2 and ends the mode.
  main().hints.hinttouchok = 1;
  EXPECT_THAT(askForHint(), ElementsAre("panel1pos", "panel1"));
  EXPECT_THAT(askForHint(), ElementsAre("panel2pos", "panel2", "hintcube2color == 0"));
  EXPECT_EQ(main().hints.hinttouchok, 0);
}

}  // namespace
}  // namespace tenon
