// The light beside a hint count, after a video has earned a hint.
#include "game/ads/video.h"
#include "screens/checked_game.h"
#include "support/near.h"

namespace tenon {
namespace {

constexpr Color kYellow = rgb(255, 235, 4);
constexpr Color kGrey = rgb(239, 239, 239);
constexpr Color kGold = rgb(255, 233, 85);

// What the light looks like at the last frame of a phase. Growth is added to the scale it had at
// rest, in x and y alone.
struct PhaseEnd {
  float angle;
  float growth;
  Color light;
  Color dialogLight;
};

// Each phase lasts 30 frames, so the run takes 180. The light swings from -30 to 30 at 2 degrees a
// frame and grows for three phases by 0.222 each, then shrinks for three. The last phase only
// turns it back from -30 to 0.
constexpr std::array<PhaseEnd, 6> kPhaseEnds{{
    {30, 0.222f, kYellow, kGrey},
    {-30, 0.444f, kWhite, kGold},
    {30, 0.666f, kYellow, kGrey},
    {-30, 0.444f, kWhite, kGold},
    {30, 0.222f, kYellow, kGrey},
    {0, 0.f, kWhite, kGold},
}};

// Brings the angle into the range from -180 to 180, so that 330 reads as -30.
float angleOf(const Object& light) { return std::remainder(light.eulerAngles().z, 360.f); }

Object& dialogLightOf(CheckedGame& game) { return hintDialog(game.world()).below("Panel/Image/hintgetlight"); }

void expectRun(CheckedGame& game, const char* button, const Object& light, bool withDialog) {
  const Vec3 scale = light.localScale();
  const Color dialogAtRest = dialogLightOf(game).get<Image>().color;
  watchVideo(game, button);
  // The frame of the grant was the run's first.
  EXPECT_NEAR(angleOf(light), -28.f, 0.01f);
  // One frame of the first phase has already passed, as the angle of -28 shows, so 29 remain. The
  // exchange gives 29 once and 30 from then on.
  int frames = 29;
  for (const PhaseEnd& end : kPhaseEnds) {
    game.step(std::exchange(frames, 30));
    EXPECT_NEAR(angleOf(light), end.angle, 0.01f);
    EXPECT_THAT(light.localScale() - scale, near(end.growth, end.growth, 0.f));
    EXPECT_EQ(light.get<Image>().color, end.light);
    // The dialog's light flashes only in a run that the dialog asked for; otherwise it must keep
    // its colour at rest.
    EXPECT_EQ(dialogLightOf(game).get<Image>().color, withDialog ? end.dialogLight : dialogAtRest);
  }
  // Some frames more show that the run has ended and does not begin again.
  game.step(10);
  EXPECT_EQ(angleOf(light), 0.f);
}

TEST(HintLight, SwingsPulsesAndFlashesBesideTheCountOfTheScreenThatAsked) {
  CheckedGame game;
  game.clear(1);
  expectRun(game, "ClearCanvas.VideoButton", clearHintCounter(game.world()).below("lightimage"), false);
  game.enter(2);
  game.openHintDialog();
  expectRun(game, "HintGetCanvas.GetButtonTouch", headerHintCounter(game.world()).below("lightimage"), true);
}

TEST(HintLight, ASecondGrantTurnsItBackButDoesNotLengthenTheRun) {
  CheckedGame game;
  Object& light = clearHintCounter(game.world()).below("lightimage");
  const Vec3 scale = light.localScale();
  HintLight& run = video::in(game.world()).light;
  run.startForClearScreen(light);
  game.step(70);
  // At frame 70 the light is in the middle of its third phase. The second start sets the angle
  // back to -30 but leaves the phase and its frames alone.
  run.startForClearScreen(light);
  EXPECT_NEAR(angleOf(light), -30.f, 0.01f);
  // 70 and 110 frames make the 180 of a single run. A run begun afresh would still be swinging
  // here.
  game.step(110);
  EXPECT_EQ(angleOf(light), 0.f);
  EXPECT_THAT(light.localScale(), near(scale));
}

TEST(HintLight, StandsStillInAPhaseThatThereIsNot) {
  CheckedGame game;
  Object& light = clearHintCounter(game.world()).below("lightimage");
  HintLight& run = video::in(game.world()).light;
  run.startForClearScreen(light);
  // The phases are numbered 0 to 5, so these are the nearest numbers outside. The light keeps the
  // angle from its start.
  for (const int phase : {-1, 6}) {
    run.move = phase;
    game.step(5);
    EXPECT_NEAR(angleOf(light), -30.f, 0.01f);
  }
}

}  // namespace
}  // namespace tenon
