// The whole game, recorded from OpenAL.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/game.h"
#include "content/sounds/title_music.h"
#include "engine/core/time.h"
#include "game/sound/sound_manager.h"
#include "host/headless/services/headless_device.h"
#include "host/headless/services/memory_store.h"
#include "recorder.h"
#include "support/play.h"

namespace tenon {
namespace {

// Records the whole game from OpenAL and judges the mix by its peaks. RecordedGame joins a game to
// a recorder: record() runs a frame and then takes that frame's share of sound, while tap() runs
// frames without taking any. Two recordings therefore match sample by sample and can be subtracted
// with without(). A peak below kSilence counts as silence.
constexpr float kSilence = 1e-5f;

class RecordedGame {
 public:
  World& world() { return game_.engine().world(); }

  // No sound is mixed meanwhile, so that recordings line up however many taps came before them.
  void tap(std::string_view handler) {
    const std::optional<Vec2> place = placeOfButton(world(), handler);
    // On a failure this leaves tap() only; the test goes on with the switch as it was.
    ASSERT_TRUE(place) << handler;
    game_.engine().input().press(*place);
    game_.engine().input().release();
    for (int frame = 0; frame < 3; ++frame) game_.engine().runFrame();
  }

  Recording record(float seconds) {
    Recording recording;
    for (int frame = 0; frame < framesIn(seconds); ++frame) {
      // The frame comes first, so a sound it starts is already in the slice recorded for it.
      game_.engine().runFrame();
      std::ranges::copy(recorder_.record(1.f / kFramesPerSecond), std::back_inserter(recording));
    }
    return recording;
  }

 private:
  // The game is declared last because it uses all the others, and so it is destroyed first.
  Recorder recorder_;
  MemoryStore store_;
  EventLog events_;
  HeadlessDevice device_{{}, events_};
  Game game_{Host{store_, recorder_.audio(), device_, events_, events_, {}}};
};

// The title with all four effects at once, after the player has tapped these switches.
Recording titleAfter(std::initializer_list<std::string_view> switches) {
  RecordedGame game;
  for (const std::string_view handler : switches) game.tap(handler);
  game.record(0.5f);
  // All four start between the same two frames, as many as there are effect channels, so none is
  // dropped.
  for (const Effect effect : {Effect::kPickUp, Effect::kDrop, Effect::kTap, Effect::kClear}) play(game.world(), effect);
  return game.record(3.f);
}

Recording without(Recording whole, const Recording& part) {
  // Subtracts sample by sample. The part must be at least as long as the whole, since the loop
  // runs over the whole.
  std::ranges::transform(whole, part, whole.begin(), std::minus{});
  return whole;
}

// The recording must hold at least kSampleRate samples.
Recording lastSecondOf(const Recording& recording) { return {recording.end() - kSampleRate, recording.end()}; }

TEST(GameSound, ItIsThereAndDoesNotClip) {
  const Recording all = titleAfter({});
  EXPECT_GT(peakOf(all), 0.15f);
  EXPECT_LT(peakOf(all), 1.f);
  EXPECT_GT(peakOf(lastSecondOf(all)), 0.02f) << "the music goes on";
}

// Effects, each so many frames after the one before.
using Moment = std::vector<std::pair<int, Effect>>;

float peakWithoutMusic(const Moment& moment) {
  RecordedGame game;
  game.tap("SoundManager.Bgmoff");
  float peak = 0.f;
  for (const auto& [frames, effect] : moment) {
    // Half a frame more than asked keeps the way to seconds and back from ending up a frame short.
    peak = std::max(peak, peakOf(game.record((static_cast<float>(frames) + 0.5f) / kFramesPerSecond)));
    play(game.world(), effect);
  }
  return std::max(peak, peakOf(game.record(2.f)));
}

TEST(GameSound, TheLoudestMomentsOfPlayDoNotClipEvenOverTheLoudestOfTheMusic) {
  // The peaks of the music and of the effects are measured apart and added. The mix cannot exceed
  // that sum however the two fall together, so there is no need to try every moment of the music.
  const float music = peakOf(RecordedGame{}.record(kTitleMusicSeconds));
  // Takes the worst of three scenes: a pick-up followed by a drop that clears the stage, eight
  // taps in a row, and eight pick-ups in a row, all spaced by the given number of frames.
  const auto loudestAtPace = [&](int frames) {
    return music + std::max({peakWithoutMusic({{0, Effect::kPickUp}, {frames, Effect::kDrop}, {0, Effect::kClear}}),
                             peakWithoutMusic(Moment(8, {frames, Effect::kTap})),
                             peakWithoutMusic(Moment(8, {frames, Effect::kPickUp}))});
  };
  for (const int frames : {8, 10, 12}) EXPECT_LT(loudestAtPace(frames), 1.f) << frames;

  // With two loudspeakers there is also room for taps quicker than a finger's, and for Next in the midst of the clear.
  constexpr float kEachOfTwo = 0.71f;  // in a browser; less on the desktop
  // Next is tapped 2 to 39 frames into the sound of the clear. At 0.71 for each loudspeaker, the
  // sum may come to about 1.4 before it clips.
  for (int frames = 2; frames < 40; ++frames) {
    const float next = music + peakWithoutMusic({{0, Effect::kDrop}, {0, Effect::kClear}, {frames, Effect::kTap}});
    EXPECT_LT(next * kEachOfTwo, 1.f) << frames;
  }
  for (const int frames : {2, 3, 4, 6}) EXPECT_LT(loudestAtPace(frames) * kEachOfTwo, 1.f) << frames;
}

TEST(GameSound, EachSwitchSilencesOnlyItsOwn) {
  const Recording effects = titleAfter({"SoundManager.Bgmoff"});
  EXPECT_GT(peakOf(effects), 0.15f);
  // With the music off, the effects have died away by the last of the three seconds.
  EXPECT_LT(peakOf(lastSecondOf(effects)), kSilence);

  const Recording music = titleAfter({"SoundManager.SEoff"});
  EXPECT_GT(peakOf(lastSecondOf(music)), 0.02f);
  // Taking the effects alone and the music alone from the full mix leaves nothing, so neither
  // switch shifts or rescales what the other one governs.
  EXPECT_LT(peakOf(without(without(titleAfter({}), effects), music)), kSilence) << "the two make up the whole";

  EXPECT_LT(peakOf(titleAfter({"SoundManager.Bgmoff", "SoundManager.SEoff"})), kSilence);
}

TEST(GameSound, SwitchingBackOnBringsItAllBack) {
  // Turning the music back on starts it from its beginning. As the taps take no sound, the
  // recording must equal that of a game whose switches were not touched.
  const Recording again =
      titleAfter({"SoundManager.Bgmoff", "SoundManager.SEoff", "SoundManager.Bgmon", "SoundManager.SEon"});
  EXPECT_LT(peakOf(without(again, titleAfter({}))), kSilence);
}

}  // namespace
}  // namespace tenon
